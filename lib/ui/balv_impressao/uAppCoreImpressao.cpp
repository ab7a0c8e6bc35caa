#include "uAppCoreImpressao.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uTypes.h>

#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>

#include <utility>

namespace uAppCoreImpressao_impl {

TUtilitariosImpressao::TListaImpressoras& ListaImpressoras() {
    static TUtilitariosImpressao::TListaImpressoras lista;
    return lista;
}

QStringList NomesImpressoras() {
    const auto& lista = ListaImpressoras();
    return lista ? lista() : QPrinterInfo::availablePrinterNames();
}

}  // namespace uAppCoreImpressao_impl

void TUtilitariosImpressao::ExportarPDF(TPaginasPreparadas Relatorio, const QString& NomeArquivo) {
    QPdfWriter pdf(NomeArquivo);
    pdf.setResolution(96);  // the report's unit
    pdf.setPageLayout(QPageLayout(Relatorio.Papel, Relatorio.Orientacao, QMarginsF(0, 0, 0, 0)));
    QPainter pintor;
    if (!pintor.begin(&pdf)) throw EFCreateError(Format(QStringLiteral("Cannot create file \"%s\""), {NomeArquivo}));
    for (qsizetype i = 0; i < Relatorio.Paginas.size(); ++i) {
        if (i > 0) pdf.newPage();
        pintor.drawPicture(0, 0, Relatorio.Paginas[i]);
    }
    pintor.end();
}

int TUtilitariosImpressao::IndiceImpressora(const QString& NomeImpressora, const QString& Finalidade,
                                            const TPergunta& Pergunta) {
    const QString erro =
        Format(QString::fromUtf8("Atenção! A impressora p/ impressão de %s não está definida ou é inválida!"),
               {Finalidade});
    for (;;) {
        const QStringList nomes = uAppCoreImpressao_impl::NomesImpressoras();
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes[i].compare(NomeImpressora, Qt::CaseInsensitive) == 0) return int(i);
        // A silent abort would leave a batch without the reason.
        if (!Pergunta) throw EQDPrintError(erro);
        if (Pergunta(erro + QStringLiteral(" Tenta novamente?"), QStringLiteral("Erro"), MB_YESNO | MB_ICONERROR) !=
            IDYES)
            Abort();
    }
}

void TUtilitariosImpressao::SetListaImpressoras(TListaImpressoras Lista) {
    uAppCoreImpressao_impl::ListaImpressoras() = std::move(Lista);
}
