// libcurl on first use: the HTTP, SMTP and SEFAZ clients.
// The type-checking macros of curl.h would stand in for the names defined here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "CargaC.h"

#include <cstdarg>

namespace {
constinit TBibliotecaC Curl("libcurl.so.4");
}

// The named parameter before the "..." of curl's two variadic functions is an
// enum, which C++ (unlike the C curl is written in) says undergoes promotion;
// clang's and gcc's va_start read the register save area and never that
// parameter's type, so the warning does not apply here.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" CURLcode curl_global_init(long flags) { return QD_FUNCAO_C(Curl, curl_global_init)(flags); }

extern "C" CURL* curl_easy_init(void) { return QD_FUNCAO_C(Curl, curl_easy_init)(); }

// curl documents the one argument after the option by the option's number:
// a long, an object pointer, a function pointer, a curl_off_t or a blob
// pointer, by ranges of CURLOPTTYPE_*. Each is read back as that type and
// handed on as that type, so nothing here depends on how the platform passes
// the arguments of a variadic call.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    auto real = QD_FUNCAO_C(Curl, curl_easy_setopt);
    va_list ap;
    va_start(ap, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        const long v = va_arg(ap, long);
        rc = real(curl, option, v);
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        void* v = va_arg(ap, void*);
        rc = real(curl, option, v);
    } else if (option < CURLOPTTYPE_OFF_T) {
        using Funcao = void (*)(void);
        Funcao v = va_arg(ap, Funcao);
        rc = real(curl, option, v);
    } else if (option < CURLOPTTYPE_BLOB) {
        const curl_off_t v = va_arg(ap, curl_off_t);
        rc = real(curl, option, v);
    } else {
        void* v = va_arg(ap, void*);
        rc = real(curl, option, v);
    }
    va_end(ap);
    return rc;
}

// Every CURLINFO_* is answered through a pointer to its type.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    auto real = QD_FUNCAO_C(Curl, curl_easy_getinfo);
    va_list ap;
    va_start(ap, info);
    void* destino = va_arg(ap, void*);
    va_end(ap);
    return real(curl, info, destino);
}

extern "C" CURLcode curl_easy_perform(CURL* curl) { return QD_FUNCAO_C(Curl, curl_easy_perform)(curl); }

extern "C" void curl_easy_cleanup(CURL* curl) { QD_FUNCAO_C(Curl, curl_easy_cleanup)(curl); }

extern "C" const char* curl_easy_strerror(CURLcode code) { return QD_FUNCAO_C(Curl, curl_easy_strerror)(code); }

extern "C" curl_slist* curl_slist_append(curl_slist* list, const char* data) {
    return QD_FUNCAO_C(Curl, curl_slist_append)(list, data);
}

extern "C" void curl_slist_free_all(curl_slist* list) { QD_FUNCAO_C(Curl, curl_slist_free_all)(list); }

extern "C" curl_mime* curl_mime_init(CURL* easy) { return QD_FUNCAO_C(Curl, curl_mime_init)(easy); }

extern "C" void curl_mime_free(curl_mime* mime) { QD_FUNCAO_C(Curl, curl_mime_free)(mime); }

extern "C" curl_mimepart* curl_mime_addpart(curl_mime* mime) { return QD_FUNCAO_C(Curl, curl_mime_addpart)(mime); }

extern "C" CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
    return QD_FUNCAO_C(Curl, curl_mime_name)(part, name);
}

extern "C" CURLcode curl_mime_filedata(curl_mimepart* part, const char* filename) {
    return QD_FUNCAO_C(Curl, curl_mime_filedata)(part, filename);
}
