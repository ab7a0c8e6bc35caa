// The reference of the XML benches: libxml2 serialising its own tree of a
// text the writer produced. The tree is built beforehand, untimed, so only
// the dump is measured.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace ReferenciaLibxml2 {

struct TLiberarDoc {
    void operator()(xmlDoc* Doc) const { xmlFreeDoc(Doc); }
};
using TArvore = std::unique_ptr<xmlDoc, TLiberarDoc>;

// Null when libxml2 cannot read the text.
inline TArvore Arvore(const QByteArray& Xml) {
    TArvore doc(xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, "UTF-8", XML_PARSE_NONET));
    if (doc && !xmlDocGetRootElement(doc.get())) doc.reset();
    return doc;
}

// Nanoseconds of one xmlDocDumpMemoryEnc as UTF-8, the bytes it wrote added
// to Bytes; -1 when it wrote nothing.
inline qint64 Serializar(xmlDoc* Doc, qint64& Bytes) {
    QElapsedTimer relogio;
    relogio.start();
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(Doc, &texto, &tamanho, "UTF-8");
    const qint64 ns = relogio.nsecsElapsed();
    xmlFree(texto);
    Bytes += tamanho;
    return tamanho > 0 ? ns : -1;
}

}  // namespace ReferenciaLibxml2
