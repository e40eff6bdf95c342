/*
 * Chooses the credential store: an Automatic request in a build with libsecret tries the Secret
 * Service first, and a null result, a File request or a build without libsecret gives the file
 * store.
 */
#include "engine/io/ProtectedStore.h"

#include "engine/io/FileProtectedStore.h"
#if HALVANE_HAVE_LIBSECRET
#include "engine/io/SecretServiceStore.h"
#endif

namespace engine {

std::unique_ptr<ProtectedStore> ProtectedStore::Open(const std::filesystem::path& dataFolder,
                                                     Backend backend) {
#if HALVANE_HAVE_LIBSECRET
    if (backend == Backend::Automatic) {
        if (auto service = SecretServiceStore::Connect(dataFolder)) {
            return service;
        }
    }
#endif
    return std::make_unique<FileProtectedStore>(dataFolder);
}

} // namespace engine
