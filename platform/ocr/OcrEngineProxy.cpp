// The engine as the programs see it: the calls of OcrEngine.h passed to libzelvoOcr.so, loaded
// from the program folder the first time one is made.
#include "OcrModule.h"

#include "Module.h"

namespace Ocr {

namespace {

    // Why a library is missing is said once, on standard error, by the opener.
    const ModuleApi* module()
    {
        return OpenModuleTable<ModuleApi>(ModuleName, ModuleEntry, ModuleApiVersion);
    }

    // Returns false so that load can return it directly; callers with another result type use it
    // for the failure and return their own value.
    bool noEngine(Failure* failure)
    {
        if (failure)
            *failure = { Error::NoEngine, QString() };
        return false;
    }

} // namespace

// Without the library the result is empty, just as when the bundled folder does not exist.
QString DataFolder()
{
    const ModuleApi* api = module();
    return api ? api->dataFolder() : QString();
}

int CountPages(const QStringList& pictures, Failure* failure)
{
    // The table is asked for on each call here, as there is no Engine to keep it.
    const ModuleApi* api = module();
    if (!api) {
        noEngine(failure);
        return -1;
    }
    return api->countPages(pictures, failure);
}

// engine is set only through api, so a non-null engine means api is non-null too. The methods
// below therefore test engine alone.
struct Engine::Private {
    const ModuleApi* api = nullptr;
    void* engine = nullptr;
};

Engine::Engine()
    : d(std::make_unique<Private>())
{
    d->api = module();
    if (d->api)
        d->engine = d->api->create();
}

Engine::~Engine()
{
    // The engine was allocated inside the library, so it is deleted there as well, through the
    // same table.
    if (d->engine)
        d->api->destroy(d->engine);
}

bool Engine::load(const QString& logFile, Failure* failure)
{
    if (!d->engine)
        return noEngine(failure);
    return d->api->load(d->engine, logFile, failure);
}

void Engine::unload()
{
    if (d->engine)
        d->api->unload(d->engine);
}

bool Engine::isLoaded() const { return d->engine && d->api->isLoaded(d->engine); }

void Engine::setMonitor(std::function<void(int)> progress, std::function<bool()> cancelled)
{
    // Without an engine the callbacks are dropped, and later calls that need one fail with
    // NoEngine.
    if (d->engine)
        d->api->setMonitor(d->engine, std::move(progress), std::move(cancelled));
}

void Engine::setPageTimeLimit(int milliseconds)
{
    if (d->engine)
        d->api->setPageTimeLimit(d->engine, milliseconds);
}

QList<StoppedPage> Engine::stoppedPages() const
{
    return d->engine ? d->api->stoppedPages(d->engine) : QList<StoppedPage>();
}

Status Engine::recognize(const QStringList& pictures, QList<QStringList>* pages, Failure* failure)
{
    // pages is left as it was here; the library's own recognize is what clears it.
    if (!d->engine) {
        noEngine(failure);
        return Status::Failed;
    }
    return d->api->recognize(d->engine, pictures, pages, failure);
}

Status Engine::writePdf(const QStringList& pictures, const QString& pdfPath, Failure* failure)
{
    if (!d->engine) {
        noEngine(failure);
        return Status::Failed;
    }
    return d->api->writePdf(d->engine, pictures, pdfPath, failure);
}

} // namespace Ocr
