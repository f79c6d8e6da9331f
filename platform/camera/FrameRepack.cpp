#include "CameraPrivate.h"

#include <cstdlib>
#include <cstring>

namespace {

void copyRows(uchar* target, const uchar* data, int width, int height, int stride)
{
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (stride == rowBytes) {
        std::memcpy(target, data, size_t(rowBytes) * size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(
            target + qsizetype(y) * rowBytes, data + qsizetype(y) * stride, size_t(rowBytes));
}

bool validRows(const uchar* data, int width, int height, int stride)
{
    return data && width > 0 && height > 0 && qint64(stride) >= qint64(width) * 4;
}

} // namespace

// What the pool and the frames it handed out share: spare buffers of the current size. It lives
// until the pool and every frame are gone.
struct FramePool::Shared {
    std::mutex mutex;
    std::vector<uchar*> spare;
    size_t bytes = 0; // size of the spare buffers
    int limit = 0;

    ~Shared()
    {
        for (uchar* buffer : spare)
            std::free(buffer);
    }
};

namespace {

struct Lease {
    std::shared_ptr<FramePool::Shared> pool;
    uchar* buffer;
    size_t bytes;
};

// Runs when the last QImage sharing the buffer is gone: nobody can see the pixels any more.
void giveBack(void* info)
{
    auto* lease = static_cast<Lease*>(info);
    {
        std::lock_guard<std::mutex> lock(lease->pool->mutex);
        auto& spare = lease->pool->spare;
        if (lease->bytes == lease->pool->bytes && int(spare.size()) < lease->pool->limit) {
            spare.push_back(lease->buffer);
            lease->buffer = nullptr;
        }
    }
    std::free(lease->buffer);
    delete lease;
}

} // namespace

FramePool::FramePool(int spareBuffers)
    : shared(std::make_shared<Shared>())
{
    shared->limit = qMax(0, spareBuffers);
}

FramePool::~FramePool()
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->limit = 0; // frames still held are freed when their holders let go
    for (uchar* buffer : shared->spare)
        std::free(buffer);
    shared->spare.clear();
}

void FramePool::release()
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    for (uchar* buffer : shared->spare)
        std::free(buffer);
    shared->spare.clear();
    shared->bytes = 0; // no buffer handed out matches: each is freed when given back
}

int FramePool::spareCount() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return int(shared->spare.size());
}

QImage FramePool::repack(const uchar* data, int width, int height, int stride)
{
    if (!validRows(data, width, height, stride))
        return QImage();
    QImage image = take(QSize(width, height));
    if (!image.isNull())
        copyRows(image.bits(), data, width, height, stride);
    return image;
}

QImage FramePool::take(QSize size)
{
    if (size.isEmpty())
        return QImage();
    const int width = size.width(), height = size.height();
    const size_t bytes = size_t(width) * 4 * size_t(height);
    uchar* buffer = nullptr;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->bytes != bytes) {
            // Another size: the old buffers fit no longer.
            for (uchar* old : shared->spare)
                std::free(old);
            shared->spare.clear();
            shared->bytes = bytes;
        }
        if (!shared->spare.empty()) {
            buffer = shared->spare.back();
            shared->spare.pop_back();
        }
    }
    if (!buffer) {
        buffer = static_cast<uchar*>(std::malloc(bytes));
        if (!buffer)
            return QImage();
        ++allocated;
    }
    auto* lease = new Lease { shared, buffer, bytes };
    QImage image(
        buffer, width, height, qsizetype(width) * 4, QImage::Format_RGB32, &giveBack, lease);
    if (image.isNull()) {
        giveBack(lease);
        return QImage();
    }
    return image;
}
