#pragma once

#include "WorkerChannel.h"

#include <QString>

#include <sys/types.h>

// The recognition worker: a process of its own (zelvoOcrWorker in the program folder) that reads
// pages for the engine. Tesseract's page layout cannot be interrupted, and a page of speckles can
// keep it busy for minutes; a process can be ended at once, and takes the engine's memory with it.
namespace Ocr {

inline constexpr char WorkerProgram[] = "zelvoOcrWorker";
// The descriptor on which the worker finds its end of the socket.
inline constexpr int WorkerDescriptor = 3;

class WorkerProcess {
public:
    WorkerProcess() = default;
    // Ends the process if it still runs.
    ~WorkerProcess();
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // Starts the program from the program folder; false when it cannot be started.
    bool start();
    bool isRunning() const { return pid > 0; }
    // Ends the process at once and waits for it.
    void stop();

    WorkerChannel& channel() { return link; }

private:
    pid_t pid = -1;
    WorkerChannel link;
};

} // namespace Ocr
