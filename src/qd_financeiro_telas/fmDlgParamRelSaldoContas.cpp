#include "fmDlgParamRelSaldoContas.h"

#include "uTextoMatricialPdf.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Servicos.h>
#include <uRelSaldoContas.h>

#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

TfrmDlgParamRelSaldoContas::TfrmDlgParamRelSaldoContas(QWidget* Owner) : TfrmDlgParamRelMatricialBase(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelSaldoContas"));
    SetCaption(QString::fromUtf8("Relatório de Saldo de Contas"));
    SetClientSize(400, 240);
    radPDF = new QRadioButton(QStringLiteral("PD&F"), grpDirecionamento);
    radPDF->setObjectName(QStringLiteral("radPDF"));
    grpDirecionamento->layout()->addWidget(radPDF);
}

void TfrmDlgParamRelSaldoContas::Executar() {
    TFormPtr<TfrmDlgParamRelSaldoContas> f(TForm::Create<TfrmDlgParamRelSaldoContas>());
    f->ShowModal();
}

void TfrmDlgParamRelSaldoContas::GerarRelatorio(bool Imprimir) {
    if (radPDF->isChecked()) {
        // The printer's bytes: their form feeds are where the pages end.
        const QByteArray texto =
            TRelSaldoContas::Gerar(int(edtPag_Ini->AsInteger()), int(edtPag_Fin->AsInteger()), true);
        if (texto.isEmpty()) return EmitirTexto(texto, false);  // "Não há dados a imprimir"
        const QString arquivo = TServicos::Arquivos().SalvarArquivo(
            QString::fromUtf8("Salvar relatório"), QStringLiteral("SaldoContas.pdf"), QStringLiteral("PDF (*.pdf)"));
        if (!arquivo.isEmpty()) SalvarTextoMatricialPDF(texto, arquivo);
        return;
    }
    EmitirTexto(TRelSaldoContas::Gerar(int(edtPag_Ini->AsInteger()), int(edtPag_Fin->AsInteger()), Imprimir),
                Imprimir);
}
