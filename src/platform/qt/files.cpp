#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {
namespace {

/// Closes the file when it goes.
class Descriptor {
 public:
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (file_ >= 0) ::close(file_);
  }

  [[nodiscard]] int get() const { return file_; }
  /// Whether it is open on a regular file: another kind may have been put in the place of the one looked at.
  [[nodiscard]] bool isFile(std::size_t* size = nullptr) const {
    struct stat status {};
    if (file_ < 0 || ::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (size) *size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    return true;
  }
  /// Whether it was closed without an error, as a write that the disk could not hold may show only then.
  bool close() { return ::close(std::exchange(file_, -1)) == 0; }

 private:
  int file_;
};

/// Never blocks: a FIFO that was put in the place of a file opens at once, and is then found to be none.
int openFile(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
}

bool writeAll(int file, std::string_view text, off_t at = -1) {
  while (!text.empty()) {
    const ssize_t wrote =
        at < 0 ? ::write(file, text.data(), text.size()) : ::pwrite(file, text.data(), text.size(), at);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
    if (at >= 0) at += wrote;
  }
  return true;
}

}  // namespace

Entry entryAt(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return Entry::kNothing;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? Entry::kFile : Entry::kOther;
}

std::optional<std::string> readFile(const std::string& path, std::size_t most) {
  if (entryAt(path) != Entry::kFile) return std::nullopt;
  const Descriptor file(openFile(path, O_RDONLY));
  std::size_t size = 0;
  if (!file.isFile(&size)) return std::nullopt;
  // The size is only a guess: a file may change while it is read, and some say 0 of what they hold. Read
  // straight into the text, so that a large file is not held twice.
  std::string bytes(std::min(size, most), '\0');
  std::size_t held = 0;
  std::array<char, 4096> more{};
  while (held < most) {
    const bool full = held == bytes.size();
    const ssize_t got = full ? ::read(file.get(), more.data(), std::min(more.size(), most - held))
                             : ::read(file.get(), bytes.data() + held, bytes.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    if (full) {
      bytes.resize(std::min(most, std::max(held * 2, held + more.size())));
      std::memcpy(bytes.data() + held, more.data(), static_cast<std::size_t>(got));
    }
    held += static_cast<std::size_t>(got);
  }
  bytes.resize(held);
  return bytes;
}

bool writeFile(const std::string& path, std::string_view text) {
  // Written beside under a name of this process's own, then given the file's name whole.
  static std::atomic<int> written = 0;
  std::string beside;
  int made = -1;
  for (int attempt = 0; attempt < 8 && made < 0; ++attempt) {
    beside = path + '.' + std::to_string(::getpid()) + '-' + std::to_string(++written);
    made = openFile(beside, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  }
  if (made < 0) return false;
  Descriptor file(made);
  if (writeAll(file.get(), text) && ::fsync(file.get()) == 0 && file.close() &&
      std::rename(beside.c_str(), path.c_str()) == 0)
    return true;
  ::unlink(beside.c_str());
  return false;
}

bool overwriteFile(const std::string& path, std::string_view text) {
  Descriptor file(openFile(path, O_WRONLY | O_NOFOLLOW));
  std::size_t size = 0;
  return file.isFile(&size) && size == text.size() && writeAll(file.get(), text, 0) &&
         ::fdatasync(file.get()) == 0 && file.close();
}

bool appendFile(const std::string& path, std::string_view text) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return false;
  const qint64 before = file.size();
  if (file.write(text.data(), static_cast<qint64>(text.size())) == std::ssize(text)) return true;
  // Half a line would spoil the next one too.
  file.resize(before);
  return false;
}

}  // namespace platform
