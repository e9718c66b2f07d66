#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The system's own words are English on most machines.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "нет прав доступа";
    case EDQUOT:
    case ENOSPC: return "на диске нет места";
    case EFBIG: return "превышен допустимый размер файла";
    case EIO: return "ошибка ввода-вывода";
    case EISDIR: return "это папка, а не файл";
    case ENOENT: return "нет такого файла или папки";
    case EROFS: return "диск доступен только для чтения";
    default: return std::generic_category().message(error);
  }
}

std::runtime_error Failure(const std::string& verb, const fs::path& path,
                           const std::system_error& cause) {
  return std::runtime_error{"Не удалось " + verb + " файл " + path.string() +
                            "\nПричина: " + Reason(cause.code().value())};
}

template <typename Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error{errno, std::generic_category()};
  return result;
}

class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_{Checked(descriptor)} {}
  OpenFile(const fs::path& path, int flags)
      : OpenFile{open(path.c_str(), flags | O_CLOEXEC, 0666)} {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  // Fewer than `size` bytes only at the end of the file.
  std::string Read(size_t offset, size_t size) const {
    std::string bytes(size, '\0');
    size_t filled = 0;
    while (filled < size) {
      const ssize_t got =
          Checked(pread(descriptor_, &bytes[filled], size - filled, offset + filled));
      if (got == 0) break;
      filled += got;
    }
    bytes.resize(filled);
    return bytes;
  }

  void Append(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(Checked(write(descriptor_, bytes.data(), bytes.size())));
    }
  }

  void TakePermissionsOf(const OpenFile& other) const {
    struct stat status {};
    Checked(fstat(other.descriptor_, &status));
    // Only root may give a file away, and a group is only open to its members.
    std::ignore = fchown(descriptor_, -1, status.st_gid);
    std::ignore = fchown(descriptor_, status.st_uid, -1);
    Checked(fchmod(descriptor_, status.st_mode & ALLPERMS));
  }

  // Some file systems admit a failed write only here.
  void FlushAndClose() {
    Checked(fsync(descriptor_));
    Checked(close(std::exchange(descriptor_, -1)));
  }

 private:
  int descriptor_;
};

void CopyTail(const OpenFile& from, size_t offset, const OpenFile& to) {
  constexpr size_t kChunk = 1 << 16;
  for (std::string chunk; !(chunk = from.Read(offset, kChunk)).empty(); offset += chunk.size()) {
    to.Append(chunk);
  }
}

}  // namespace

std::string ReadFileHead(const fs::path& path, size_t size) try {
  return OpenFile{path, O_RDWR | O_CREAT}.Read(0, size);
} catch (const std::system_error& cause) {
  throw Failure("прочитать", path, cause);
}

// The new file is finished beside the old one and then takes its name in one step.
void ReplaceFileHead(const fs::path& path, std::string_view head) try {
  const OpenFile old{path, O_RDWR | O_CREAT};
  const fs::path target = fs::canonical(path);  // A symbolic link stays one.
  std::string draft_path = target.string() + ".XXXXXX";
  OpenFile draft{mkostemp(draft_path.data(), O_CLOEXEC)};
  try {
    draft.Append(head);
    CopyTail(old, head.size(), draft);
    draft.TakePermissionsOf(old);
    draft.FlushAndClose();
    fs::rename(draft_path, target);
  } catch (...) {
    unlink(draft_path.c_str());
    throw;
  }
  OpenFile{target.parent_path(), O_RDONLY | O_DIRECTORY}.FlushAndClose();
} catch (const std::system_error& cause) {
  throw Failure("записать", path, cause);
}

}  // namespace platform
