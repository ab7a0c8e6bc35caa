#include "fmDlgAutenticacao.h"

#include <Guard.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <uAppCoreImpressao.h>
#include <uCriptor.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>

#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmDlgAutenticacao::TfrmDlgAutenticacao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgAutenticacao::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgAutenticacao"));
    SetCaption(QString::fromUtf8("Autenticação..."));
    SetClientSize(420, 200);
    auto* coluna = new QVBoxLayout(Corpo());
    lblMensagem = new QLabel(
        QString::fromUtf8("Aguardando! Para executar a Autenticação use o comando 'Ctrl+A'..."), Corpo());
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    coluna->addWidget(lblMensagem);
    for (TztButton* b : {btnCancela, btnAjuda}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
}

void TfrmDlgAutenticacao::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if ((Key == u'A' || Key == u'a') && Shift == ssCtrl) {
        Key = 0;
        Guard([this] { Imprimir(); });
    }
}

QStringList TfrmDlgAutenticacao::LinhasAutenticacao() {
    const QString empresa = EmpresaAtual ? EmpresaAtual->GetFantasia().left(15).trimmed() : QString();
    const QString linha0 = Format(QStringLiteral("%s-%s-%s-R$ %.2n"),
                                  {empresa, FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), Now()), Documento,
                                   Valor.ToDouble()});
    if (!Criptor) throw EOperacaoInvalida(QStringLiteral("TfrmDlgAutenticacao: no cipher (Criptor)"));
    const QString codigo =
        Criptor->Cifrar(QStringList{QLatin1String(MarcadorAutenticacao), Prefixo, Documento,
                                    QLatin1String(MarcadorAutenticacao)}
                            .join(u'-'));
    return {linha0, codigo};
}

void TfrmDlgAutenticacao::Imprimir() {
    const QStringList linhas = LinhasAutenticacao();
    const QString nome = GetLocalConfig().ImpressoraComandas().GetNomeImpPadrao();
    TUtilitariosImpressao::IndiceImpressora(nome, QStringLiteral("comandas"), MessageBox);
    TImpressoraRaw& impressora = Printer();
    const int anterior = impressora.PrinterIndex();
    const auto restaurar = qScopeGuard([&] {
        impressora.SetPrinterIndex(anterior);
        SetPassthruRow(0);
    });
    const QStringList instaladas = impressora.Printers();
    for (int i = 0; i < instaladas.size(); ++i)
        if (instaladas[i].compare(nome, Qt::CaseInsensitive) == 0) impressora.SetPrinterIndex(i);
    impressora.BeginDoc();
    try {
        SetPassthruRow(0);
        SetPassthruCol(0);
        PassthruWrite(QByteArray("\x1b\x40\x1b\x0f"));  // reset, condensed
        // Each line ends in a carriage return: the head is back at column 0.
        for (int i = 0; i < linhas.size(); ++i) {
            PassthruTextOut(i, 0, linhas[i], false);
            PassthruWrite(QByteArray("\r"));
            SetPassthruCol(0);
        }
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}
