#pragma once

// The camera layer: video capture devices, their hot-plug, live frames, picture controls and the
// camera table. Everything here is Qt and standard types; GStreamer, V4L2 and udev stay inside
// the layer.
//
// Threads: CameraMonitor and CameraStream signals arrive on the thread that owns the object (the
// GUI thread). The frame callback of CameraStream runs on the streaming thread. CameraControls
// may be used from any one thread at a time.

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// One picture format a camera offers.
struct CameraFormat {
    QSize size;
    QString pixelFormat; // "MJPG", "YUY2", "NV12", "RGB", ... as the device names its format
    double maxFps = 0; // 0 when the device does not say
};

// One video capture device.
struct CameraInfo {
    QString id; // stable while the device is plugged: the device node, or "synthetic:vvvv:pppp"
    QString name; // the name the device gives itself
    QString devicePath; // the V4L2 node ("/dev/video0"); empty for the synthetic camera
    quint16 vendorId = 0; // USB ids; 0 when the device is not a USB device
    quint16 productId = 0;
    bool isSynthetic = false;
    QList<CameraFormat> formats; // in the order the device lists them

    bool isValid() const { return !id.isEmpty(); }
    // Four lowercase hexadecimal digits, as a USB device path spells them.
    QString vendorIdText() const;
    QString productIdText() const;
    // The device as a capture-device path of the Windows form that the programs pick the ids
    // out of: the vendor id's four digits start at index 24, the product id's at index 33.
    // "@device:pnp:\\?\usb#vid_1d6b&pid_fa01&mi_00#<id>"
    QString displayName() const;
    // Each offered size once, largest first.
    QList<QSize> pictureSizes() const;
};

bool operator==(const CameraInfo& a, const CameraInfo& b); // same id

// Watches the system's video capture devices (and the synthetic cameras) while it runs.
// cameras() holds the devices present, in arrival order; those present at start() are in it when
// start() returns. Later arrivals and removals are reported by the signals, never inside start().
class CameraMonitor : public QObject {
    Q_OBJECT
public:
    explicit CameraMonitor(QObject* parent = nullptr);
    ~CameraMonitor() override;

    bool start(QString* error = nullptr); // false when the device monitor cannot run
    void stop();
    bool isRunning() const;
    QList<CameraInfo> cameras() const;
    CameraInfo camera(const QString& id) const; // invalid when not present

signals:
    void cameraAdded(const CameraInfo& camera);
    void cameraRemoved(const CameraInfo& camera);

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;
};

// 32-bit pictures (QImage::Format_RGB32, tightly packed) whose buffers are used again once every
// QImage sharing them is gone, so a running stream neither allocates nor faults in a new 20 MB
// picture per frame. A picture handed out keeps its buffer for as long as anyone holds it: its
// pixels never change under its holders. Pictures may outlive the pool. The camera streams repack
// their frames through one; code that turns frames into pictures of its own can use another.
// Its calls may run on any one thread at a time.
class FramePool {
public:
    explicit FramePool(int spareBuffers = 3);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    // Rows of `stride` bytes (padded) of 4-byte pixels, copied into a pooled picture.
    QImage repack(const uchar* data, int width, int height, int stride);
    // A pooled picture of that size whose pixels the caller fills; null when memory runs out.
    QImage take(QSize size);
    // Frees the spare buffers; frames still held are freed, not kept, when their holders let go.
    // For a pause in the stream, so an idle pool holds no frame-sized memory.
    void release();
    int allocatedCount() const { return allocated; } // buffers allocated since construction
    int spareCount() const; // buffers kept for the next frames

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    std::atomic<int> allocated { 0 };
};

// Live video of one camera: v4l2src (or the synthetic source) -> conversion -> appsink holding the
// latest frame only. Frames are QImage::Format_RGB32, top-down, tightly packed, of the size open()
// chose.
//
// Opening never waits for the camera: open() checks what it can at once and starts the stream;
// started() follows when the first frame arrives, or failed() when the camera refuses, is lost or
// sends nothing within startLimit().
//
// Frames are shared, never rewritten: a frame handed out (latestFrame(), the frame callback) keeps
// its pixels for as long as anyone holds a copy. Frame buffers are used again once every copy is
// gone, so a consumer that keeps only the frames it shows lets the stream run without allocating.
// close() frees them: a closed stream holds no frame.
class CameraStream : public QObject {
    Q_OBJECT
public:
    using FrameCallback = std::function<void(const QImage& frame)>;

    explicit CameraStream(QObject* parent = nullptr);
    ~CameraStream() override; // closes

    // Runs on the streaming thread for every frame, after latestFrame() has been updated. It must
    // not call close() or destroy the stream, nor wait for the thread that does (close() waits for
    // it). Set it before open().
    void setFrameCallback(FrameCallback callback);

    // How long a camera may take to send its first frame (default 5 seconds). Set before open().
    void setStartLimit(int milliseconds);
    int startLimit() const;

    // Starts the camera at the given picture size; an empty size takes the largest one offered,
    // and returns at once. False, with a message and no signal, when the stream cannot start at
    // all: no camera, a size it does not offer, a device that cannot be opened. Otherwise the
    // outcome arrives through the event loop: started() with the first frame, or failed(). A
    // stream that fails before its first frame has closed itself when failed() is emitted.
    bool open(const CameraInfo& camera, QSize size = QSize(), QString* error = nullptr);
    // Whether the device can be reached at all right now (its node opens); says nothing about
    // whether it will stream, which only open() finds out.
    static bool canOpen(const CameraInfo& camera, QString* error = nullptr);
    void close(); // no frame callback runs and no signal of this run arrives after it returns
    bool isOpen() const; // from open() until close() or a failure before the first frame
    CameraInfo camera() const;
    QSize frameSize() const; // the size asked for at open()

    QImage latestFrame() const; // null before the first frame; safe from any thread
    quint64 frameCount() const; // frames delivered since open()

signals:
    void started(); // the first frame has arrived
    // The camera refused to stream, sent nothing in time, or was lost; at most once per open().
    void failed(const QString& message);

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;
};

enum class CameraControl { Brightness, Contrast, Saturation, Sharpness, Exposure };

struct CameraControlRange {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
    bool hasAuto = false; // only exposure: the camera can choose it by itself
};

// Picture controls of one camera, read and written on the device whether or not it streams.
// Exposure is in log2 seconds (-6 is 1/64 s), converted to and from V4L2's 100 microsecond units.
// Setting a manual exposure switches the camera's automatic exposure off first.
class CameraControls {
public:
    explicit CameraControls(const CameraInfo& camera);
    ~CameraControls();

    bool range(CameraControl control, CameraControlRange* out) const; // false: no such control
    bool value(CameraControl control, int* out) const;
    bool setValue(CameraControl control, int value); // value clamped to the range
    bool isAutoExposure(bool* on) const;
    bool setAutoExposure(bool on);

private:
    CameraInfo info;
};

// The test and demo camera, switched on by the environment variable ZELVO_SYNTHETIC_CAMERA=1.
// It draws a white document page with text-like marks on a dark background, turned clockwise on
// the screen by ZELVO_SYNTHETIC_SKEW degrees (read when a stream opens), and sends it through the
// same conversion path as a real camera, at 30 frames a second (15 at 2048 x 1536 and above). Its
// first frame comes ZELVO_SYNTHETIC_START_MS milliseconds after the stream opens (default 0), as a
// real camera takes its time to start.
// Sizes: 2592 x 1944, 2048 x 1536, 1920 x 1080, 1600 x 1200, 1280 x 720, 640 x 480.
// With the variable set, the default camera is plugged from the start; Plug() and Unplug() report
// arrival and removal to every running monitor like real hot-plug, and a stream of an unplugged
// camera fails as a real one does.
class SyntheticCamera {
public:
    static constexpr quint16 VendorId = 0x1d6b;
    static constexpr quint16 ProductId = 0xfa01;
    static constexpr quint16 SecondProductId
        = 0xfb01; // a second listed camera (other preset group)

    static bool isEnabled(); // ZELVO_SYNTHETIC_CAMERA=1
    // False when disabled or when a synthetic camera with these ids is already plugged.
    static bool Plug(quint16 vendorId = VendorId, quint16 productId = ProductId);
    // Removes the one with these ids; without ids, every synthetic camera.
    static bool Unplug(quint16 vendorId, quint16 productId);
    static void Unplug();
    static QList<CameraInfo> plugged();
    // One frame as the camera draws it (Format_RGB32).
    static QImage drawPage(QSize size, double skewDegrees);

    // Faults of real cameras, for tests; each holds until it is set back.
    // Streams open, then fail before their first frame, as a camera another program holds.
    static void SetBusy(bool busy);
    // Streams send nothing while frames are held; the frames are not queued.
    static void HoldFrames(bool hold);
    // The camera lacks this picture control: its range, value and setting all fail.
    static void SetControlMissing(CameraControl control, bool missing);
    // The camera with this product id cannot be reached: canOpen() and open() fail at once.
    static void SetUnbindable(quint16 productId, bool unbindable);
};

// Preset values of the print tool for one group of cameras (cameras.ini [Preset X] sections).
struct CameraPresets {
    QString group;
    int DefaultA4DPI = 0;
    int DefaultA3DPI = 0;
    int m_A4HA4WidthDef = 0, m_A4HA4HeightDef = 0;
    int m_A4HA3WidthDef = 0, m_A4HA3HeightDef = 0;
    int m_A3HA4WidthDef = 0, m_A3HA4HeightDef = 0;
    int m_A3HA3WidthDef = 0, m_A3HA3HeightDef = 0;
};

// One row of the camera table: vendor id, product id, class, preset group.
struct CameraTableRow {
    QString vendorId; // four hexadecimal digits as written in the file
    QString productId;
    int cameraClass = 0; // 500, 300 or 200
    QString presetGroup; // the first preset group when the row names none
};

// A line of the camera table that was skipped, and why.
struct CameraTableMistake {
    enum class Kind {
        UnclosedSection, // "[" without "]"
        UnknownSection, // neither [Cameras] nor [Preset name]
        NotACameraRow, // not vendor id, product id, class and an optional group
        NotAPreset, // not a known preset name with a whole number from 1 to 100000
        OutsideSection, // a line before the first section
    };
    int line = 0; // counted from 1
    Kind kind = Kind::NotACameraRow;
    QString text; // the line as written, at most 80 characters
};

// The camera table shipped as cameras.ini beside the executables. Lines that cannot be read are
// skipped and listed in mistakes(); warnings() also names a file that cannot be read.
class CameraTable {
public:
    static CameraTable load(); // cameras.ini of the program folder
    static CameraTable loadFile(const QString& path);
    static CameraTable parse(const QByteArray& text);

    const QList<CameraTableRow>& rows() const { return rowList; }
    const QList<CameraPresets>& presetGroups() const { return groups; }
    const QStringList& warnings() const { return problems; }
    const QList<CameraTableMistake>& mistakes() const { return lineMistakes; }
    // The file the table was read from; empty for a table parsed from text.
    const QString& filePath() const { return path; }

    // Vendor and product id compared without regard to letter case; null when not listed.
    const CameraTableRow* find(const QString& vendorId, const QString& productId) const;
    const CameraTableRow* find(quint16 vendorId, quint16 productId) const;
    // The preset group a product id selects, compared exactly as written (letter case counts);
    // null when no row with that product id names a defined group.
    const CameraPresets* presetsForProductId(const QString& productId) const;
    const CameraPresets* presets(const QString& group) const;
    // Picture size of a camera class: 500 -> 2592 x 1944, 300 -> 2048 x 1536, 200 -> 1600 x 1200.
    static QSize classPictureSize(int cameraClass);

private:
    QList<CameraTableRow> rowList;
    QList<CameraPresets> groups;
    QStringList problems;
    QList<CameraTableMistake> lineMistakes;
    QString path;
};
