// The reference of the XML benches: libxml2 serialising its own tree of a
// text the writer produced. The tree is built beforehand, untimed, so only
// the dump is measured; both texts are compared in canonical form.
#pragma once

#include "Comparacao.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <ctime>
#include <functional>
#include <memory>

namespace ReferenciaLibxml2 {

// With TempoDeCpu both sides are timed by the calling thread's CPU instead of
// the wall clock: on a shared machine the waits for a core swamp a dump of a
// few hundred microseconds, and both sides run on one thread.
inline bool TempoDeCpu = false;

class TRelogio {
public:
    void start() { FInicio = Agora(); }
    qint64 nsecsElapsed() const { return Agora() - FInicio; }

private:
    static qint64 Agora() {
        timespec t{};
        clock_gettime(TempoDeCpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    qint64 FInicio = 0;
};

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

// Nanoseconds of one dump, the text kept in Texto so it can be checked.
inline qint64 Despejar(xmlDoc* Doc, QByteArray& Texto) {
    TRelogio relogio;
    relogio.start();
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(Doc, &texto, &tamanho, "UTF-8");
    const qint64 ns = relogio.nsecsElapsed();
    Texto = QByteArray(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return ns;
}

// Canonical XML (C14N 1.0) of a text, so two writers' texts compare by
// content and not by declaration, quoting or empty-element form. Empty when
// the text is not XML.
inline QByteArray Canonico(const QByteArray& Xml) {
    const TArvore doc = Arvore(Xml);
    if (!doc) return {};
    xmlChar* texto = nullptr;
    const int tamanho = xmlC14NDocDumpMemory(doc.get(), nullptr, XML_C14N_1_0, nullptr, 0, &texto);
    QByteArray r = tamanho > 0 ? QByteArray(reinterpret_cast<const char*>(texto), tamanho) : QByteArray();
    xmlFree(texto);
    return r;
}

// The texts of one round in canonical form; one text that is not XML makes
// the round's digest empty, which never compares equal.
struct TTextos {
    QByteArray Canonicos;
    bool Validos = true;
    void Acrescentar(const QByteArray& Xml) {
        const QByteArray c = Canonico(Xml);
        Validos = Validos && !c.isEmpty();
        Canonicos += c;
    }
    Comparacao::TRodada Rodada(qint64 Ns) const {
        return {double(Ns) / 1e9, Validos ? Comparacao::Resumo(Canonicos) : QByteArray()};
    }
};

// libxml2's side of a round: the tree of each of Notas notes dumped once.
inline Comparacao::TRodada DespejarTodas(int Notas, const std::function<xmlDoc*(int)>& ArvoreDaNota) {
    qint64 ns = 0;
    TTextos textos;
    for (int n = 0; n < Notas; ++n) {
        QByteArray texto;
        ns += Despejar(ArvoreDaNota(n), texto);
        textos.Acrescentar(texto);
    }
    return textos.Rodada(ns);
}

}  // namespace ReferenciaLibxml2
