// libcups on first use: the raw printer jobs and the printer list.
#include <cups/cups.h>

#include "CargaC.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
constinit TBibliotecaC Cups("libcups.so.2");
}

extern "C" int ippPort(void) { return QD_FUNCAO_C(Cups, ippPort)(); }

extern "C" http_encryption_t cupsEncryption(void) { return QD_FUNCAO_C(Cups, cupsEncryption)(); }

extern "C" const char* cupsUser(void) { return QD_FUNCAO_C(Cups, cupsUser)(); }

extern "C" const char* cupsLastErrorString(void) { return QD_FUNCAO_C(Cups, cupsLastErrorString)(); }

extern "C" http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                                http_encryption_t encryption, int blocking, int msec, int* cancel) {
    return QD_FUNCAO_C(Cups, httpConnect2)(host, port, addrlist, family, encryption, blocking, msec, cancel);
}

extern "C" void httpClose(http_t* http) { QD_FUNCAO_C(Cups, httpClose)(http); }

// The resource is a printf format: it is formatted here, and the library's
// function is handed the result under "%s", so no va_list crosses over.
extern "C" http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                              const char* username, const char* host, int port,
                                              const char* resourcef, ...) {
    auto real = QD_FUNCAO_C(Cups, httpAssembleURIf);
    va_list ap;
    va_start(ap, resourcef);
    va_list copia;
    va_copy(copia, ap);
    const int n = std::vsnprintf(nullptr, 0, resourcef, copia);
    va_end(copia);
    if (n < 0) {
        va_end(ap);
        return HTTP_URI_STATUS_BAD_RESOURCE;
    }
    std::vector<char> recurso(static_cast<size_t>(n) + 1);
    std::vsnprintf(recurso.data(), recurso.size(), resourcef, ap);
    va_end(ap);
    return real(encoding, uri, urilen, scheme, username, host, port, "%s", recurso.data());
}

extern "C" ipp_t* ippNewRequest(ipp_op_t op) { return QD_FUNCAO_C(Cups, ippNewRequest)(op); }

extern "C" ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                                         const char* language, const char* value) {
    return QD_FUNCAO_C(Cups, ippAddString)(ipp, group, value_tag, name, language, value);
}

extern "C" void ippDelete(ipp_t* ipp) { QD_FUNCAO_C(Cups, ippDelete)(ipp); }

extern "C" ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t value_tag) {
    return QD_FUNCAO_C(Cups, ippFindAttribute)(ipp, name, value_tag);
}

extern "C" int ippGetInteger(ipp_attribute_t* attr, int element) {
    return QD_FUNCAO_C(Cups, ippGetInteger)(attr, element);
}

extern "C" ipp_status_t ippGetStatusCode(ipp_t* ipp) { return QD_FUNCAO_C(Cups, ippGetStatusCode)(ipp); }

extern "C" ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource) {
    return QD_FUNCAO_C(Cups, cupsDoRequest)(http, request, resource);
}

extern "C" http_status_t cupsStartDocument(http_t* http, const char* name, int job_id, const char* docname,
                                           const char* format, int last_document) {
    return QD_FUNCAO_C(Cups, cupsStartDocument)(http, name, job_id, docname, format, last_document);
}

extern "C" http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length) {
    return QD_FUNCAO_C(Cups, cupsWriteRequestData)(http, buffer, length);
}

extern "C" ipp_status_t cupsFinishDocument(http_t* http, const char* name) {
    return QD_FUNCAO_C(Cups, cupsFinishDocument)(http, name);
}

extern "C" ipp_status_t cupsCancelJob2(http_t* http, const char* name, int job_id, int purge) {
    return QD_FUNCAO_C(Cups, cupsCancelJob2)(http, name, job_id, purge);
}

extern "C" int cupsGetDests2(http_t* http, cups_dest_t** dests) { return QD_FUNCAO_C(Cups, cupsGetDests2)(http, dests); }

extern "C" void cupsFreeDests(int num_dests, cups_dest_t* dests) { QD_FUNCAO_C(Cups, cupsFreeDests)(num_dests, dests); }
