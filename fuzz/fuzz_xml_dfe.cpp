// Fiscal XML as the document layer reads it: the parsed tree (NF-e, events,
// SEFAZ answers and suppliers' notes all arrive this way) walked with the
// typed readers, and the plain-text reader cutting groups out of the text.
#include "FuzzComum.h"

#include <KitException.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <dfeLeitor.h>

namespace {

void Percorrer(TKitXmlElement e, int Nivel) {
    if (!e || Nivel > 200) return;
    // Every kind a layout reads, on every element: the reader must refuse a
    // text of the wrong form, never misread it.
    for (int tipo = tcTexto; tipo <= tcDataDDMMAAAA; ++tipo) LerValorTag(e, TKitTipoCampo(tipo));
    LerAtributo(e, QStringLiteral("Id"));
    for (TKitXmlElement f = e.FirstChild(); f; f = f.NextSibling()) Percorrer(f, Nivel + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray xml = QdFuzz::Bytes(Dados, Tamanho);
    try {
        TKitXmlDocument doc;
        if (doc.LoadXml(xml)) {
            Percorrer(doc.Root(), 0);
            doc.Xml();
        }
    } catch (const Exception&) {
    }
    try {
        TLeitor leitor;
        leitor.Arquivo = QString::fromUtf8(xml);
        if (!leitor.rExtrai(1, QStringLiteral("infNFe")).isEmpty()) {
            leitor.rAtributo(QStringLiteral("Id"), QStringLiteral("infNFe"));
            leitor.rCampo(tcTexto, QStringLiteral("cUF"));
            leitor.rCampo(tcDecimal2, QStringLiteral("vNF"));
            leitor.rCampo(tcDataHora, QStringLiteral("dhEmi"));
            for (int i = 1; i <= 3 && !leitor.rExtrai(2, QStringLiteral("det"), QString(), i).isEmpty(); ++i) {
                leitor.rCampo(tcDecimal4, QStringLiteral("qCom"));
                leitor.rCampo(tcDecimal10, QStringLiteral("vUnCom"));
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}
