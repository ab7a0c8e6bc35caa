// xmlsec1 and its OpenSSL engine on first use: the notes' signatures. Both
// stand on libxml2 and libcrypto, which stay linked (the logon's password
// check needs libcrypto, and libxml2 exports data such as xmlFree), so the
// documents and keys handed across are the program's own.
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/base64.h>

#include "CargaC.h"

namespace {
constinit TBibliotecaC XmlSec("libxmlsec1.so.1");
constinit TBibliotecaC XmlSecOpenSsl("libxmlsec1-openssl.so.1");
}  // namespace

// The one datum of the library our code reads: the XML-DSig namespace, fixed
// by the W3C recommendation, so kept here rather than looked up.
extern "C" const xmlChar xmlSecDSigNs[] = "http://www.w3.org/2000/09/xmldsig#";

extern "C" int xmlSecInit(void) { return QD_FUNCAO_C(XmlSec, xmlSecInit)(); }

extern "C" int xmlSecCheckVersionExt(int major, int minor, int subminor, xmlSecCheckVersionMode mode) {
    return QD_FUNCAO_C(XmlSec, xmlSecCheckVersionExt)(major, minor, subminor, mode);
}

extern "C" void xmlSecErrorsSetCallback(xmlSecErrorsCallback callback) {
    QD_FUNCAO_C(XmlSec, xmlSecErrorsSetCallback)(callback);
}

extern "C" void xmlSecBase64SetDefaultLineSize(int columns) {
    QD_FUNCAO_C(XmlSec, xmlSecBase64SetDefaultLineSize)(columns);
}

extern "C" xmlSecDSigCtxPtr xmlSecDSigCtxCreate(xmlSecKeysMngrPtr keysMngr) {
    return QD_FUNCAO_C(XmlSec, xmlSecDSigCtxCreate)(keysMngr);
}

extern "C" void xmlSecDSigCtxDestroy(xmlSecDSigCtxPtr dsigCtx) { QD_FUNCAO_C(XmlSec, xmlSecDSigCtxDestroy)(dsigCtx); }

extern "C" int xmlSecDSigCtxVerify(xmlSecDSigCtxPtr dsigCtx, xmlNodePtr node) {
    return QD_FUNCAO_C(XmlSec, xmlSecDSigCtxVerify)(dsigCtx, node);
}

extern "C" xmlSecKeyPtr xmlSecKeyCreate(void) { return QD_FUNCAO_C(XmlSec, xmlSecKeyCreate)(); }

extern "C" void xmlSecKeyDestroy(xmlSecKeyPtr key) { QD_FUNCAO_C(XmlSec, xmlSecKeyDestroy)(key); }

extern "C" int xmlSecKeySetValue(xmlSecKeyPtr key, xmlSecKeyDataPtr value) {
    return QD_FUNCAO_C(XmlSec, xmlSecKeySetValue)(key, value);
}

extern "C" void xmlSecKeyDataDestroy(xmlSecKeyDataPtr data) { QD_FUNCAO_C(XmlSec, xmlSecKeyDataDestroy)(data); }

extern "C" int xmlSecOpenSSLAppInit(const char* config) {
    return QD_FUNCAO_C(XmlSecOpenSsl, xmlSecOpenSSLAppInit)(config);
}

extern "C" int xmlSecOpenSSLInit(void) { return QD_FUNCAO_C(XmlSecOpenSsl, xmlSecOpenSSLInit)(); }

extern "C" xmlSecKeyDataPtr xmlSecOpenSSLEvpKeyAdopt(EVP_PKEY* pKey) {
    return QD_FUNCAO_C(XmlSecOpenSsl, xmlSecOpenSSLEvpKeyAdopt)(pKey);
}
