#include "fmPendenciasSPED.h"

#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <uCelulaPlanilha.h>
#include <ztButton.h>

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace fmPendenciasSPED_impl {

const char* const Titulos[] = {"Documento", "Data", "Registro", "Pendência"};

// Every column is text: one a spreadsheet would run as a formula goes behind
// a quote, as the grids' export writes it.
QString CampoCSV(const QString& Texto) { return CelulaDelimitada(SemFormulaPlanilha(Texto)); }

}  // namespace fmPendenciasSPED_impl

using namespace fmPendenciasSPED_impl;

TfrmPendenciasSPED::TfrmPendenciasSPED(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmPendenciasSPED"));
    SetCaption(QString::fromUtf8("Pendências do SPED fiscal"));
    SetClientSize(900, 520);
    QWidget* c = Corpo();
    lblResumo = new QLabel(c);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    grdPendencias = new QTableWidget(0, 4, c);
    grdPendencias->setObjectName(QStringLiteral("grdPendencias"));
    QStringList titulos;
    for (const char* t : Titulos)
        titulos << QString::fromUtf8(t);
    grdPendencias->setHorizontalHeaderLabels(titulos);
    grdPendencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPendencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPendencias->verticalHeader()->setVisible(false);
    grdPendencias->horizontalHeader()->setStretchLastSection(true);
    btnImprimir = new TztButton(c, QStringLiteral("btnImprimir"));
    btnImprimir->SetCaption(QStringLiteral("Imprimir"));
    btnExportar = new TztButton(c, QStringLiteral("btnExportar"));
    btnExportar->SetCaption(QStringLiteral("Exportar"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnExportar);
    botoes->addStretch(1);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(12, 8, 12, 4);
    v->addWidget(lblResumo);
    v->addWidget(grdPendencias, 1);
    v->addLayout(botoes);

    btnOk->SetCaption(QStringLiteral("Gerar mesmo assim"));
    btnOk->setMinimumWidth(btnOk->fontMetrics().horizontalAdvance(btnOk->text()) + 24);
    btnCancela->SetCaption(QStringLiteral("Cancelar"));
    btnAjuda->setVisible(false);
    Ligar(btnImprimir, &QPushButton::clicked, this, &TfrmPendenciasSPED::btnImprimirClick);
    Ligar(btnExportar, &QPushButton::clicked, this, &TfrmPendenciasSPED::btnExportarClick);
}

void TfrmPendenciasSPED::Mostrar(const QList<SPED::TPendencia>& Pendencias) {
    lblResumo->setText(QString::fromUtf8("O validador do SPED recusaria o arquivo por %1 pendência(s). Corrija os "
                                         "documentos e gere de novo, ou gere o arquivo mesmo assim.")
                           .arg(Pendencias.size()));
    grdPendencias->setRowCount(static_cast<int>(Pendencias.size()));
    int linha = 0;
    for (const SPED::TPendencia& p : Pendencias) {
        const QString celulas[] = {p.Documento, p.Data.isValid() ? p.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                   p.Registro, p.Descricao};
        for (int c = 0; c < 4; ++c)
            grdPendencias->setItem(linha, c, new QTableWidgetItem(celulas[c]));
        ++linha;
    }
    grdPendencias->resizeColumnsToContents();
}

bool TfrmPendenciasSPED::Confirmar(const QList<SPED::TPendencia>& Pendencias) {
    TFormPtr<TfrmPendenciasSPED> f(TForm::Create<TfrmPendenciasSPED>());
    f->Mostrar(Pendencias);
    return f->ShowModal() == mrOk;
}

QString TfrmPendenciasSPED::ComoCSV() const {
    QStringList linhas;
    QStringList titulos;
    for (const char* t : Titulos)
        titulos << CampoCSV(QString::fromUtf8(t));
    linhas << titulos.join(u';');
    for (int l = 0; l < grdPendencias->rowCount(); ++l) {
        QStringList campos;
        for (int c = 0; c < grdPendencias->columnCount(); ++c)
            campos << CampoCSV(grdPendencias->item(l, c) ? grdPendencias->item(l, c)->text() : QString());
        linhas << campos.join(u';');
    }
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TfrmPendenciasSPED::btnExportarClick() {
    const QString nome = TServicos::Arquivos().SalvarArquivo(QString::fromUtf8("Exportar pendências"),
                                                            QStringLiteral("pendencias-sped.csv"),
                                                            QStringLiteral("Planilha CSV (*.csv)"));
    if (nome.isEmpty())
        return;
    QFile f(nome);
    const QByteArray conteudo = QByteArray("\xEF\xBB\xBF") + ComoCSV().toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s: %s"), {nome, f.errorString()}));
}

void TfrmPendenciasSPED::Imprimir(QPrinter& Impressora) const {
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(QString::fromUtf8("Pendências do SPED fiscal").toHtmlEscaped(), lblResumo->text().toHtmlEscaped());
    for (const char* t : Titulos)
        html += QStringLiteral("<th>%1</th>").arg(QString::fromUtf8(t).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int l = 0; l < grdPendencias->rowCount(); ++l) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < grdPendencias->columnCount(); ++c)
            html += QStringLiteral("<td>%1</td>")
                        .arg((grdPendencias->item(l, c) ? grdPendencias->item(l, c)->text() : QString()).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument d;
    d.setHtml(html);
    d.print(&Impressora);
}

void TfrmPendenciasSPED::btnImprimirClick() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    if (!TServicos::Impressao().EscolherImpressora(impressora))
        return;
    Imprimir(impressora);
}
