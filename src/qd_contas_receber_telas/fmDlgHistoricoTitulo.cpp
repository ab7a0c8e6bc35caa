#include "fmDlgHistoricoTitulo.h"

#include "uHistoricoTitulo.h"

#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uImpressoraRaw.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fmDlgHistoricoTitulo_impl {

QString Borda() { return u'+' + QString(109, u'-') + u'+'; }
QString Valor(Currency V) { return FormatCurr(QStringLiteral(",0.00"), V); }

QString TextoStatus(const QString& Status) {
    if (Status == u"A") return QStringLiteral("Aberto");
    if (Status == u"B") return QStringLiteral("Baix.");
    if (Status == u"C") return QStringLiteral("Canc.");
    return Status;
}

}  // namespace fmDlgHistoricoTitulo_impl

using namespace fmDlgHistoricoTitulo_impl;

TfrmDlgHistoricoTitulo::TfrmDlgHistoricoTitulo(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) { CriarComponentes(); }

void TfrmDlgHistoricoTitulo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgHistoricoTitulo"));
    SetCaption(QString::fromUtf8("Histórico do Título"));
    SetClientSize(900, 420);
    auto* coluna = new QVBoxLayout(Corpo());
    memHistorico = new QPlainTextEdit(Corpo());
    memHistorico->setObjectName(QStringLiteral("memHistorico"));
    memHistorico->setReadOnly(true);
    memHistorico->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fonte(QStringLiteral("Courier New"), 9);
    fonte.setStyleHint(QFont::Monospace);
    memHistorico->setFont(fonte);
    coluna->addWidget(memHistorico);
    btnOk->SetCaption(QStringLiteral("Im&primir"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgHistoricoTitulo::btnImprimirClick);
    btnCancela->SetCaption(QStringLiteral("&Fechar"));
    btnAjuda->setVisible(false);
}

QStringList TfrmDlgHistoricoTitulo::MontarTexto(IConsulta& Historico) {
    QStringList l;
    Historico.First();
    const auto texto = [&](const char* c) { return Historico.FieldByName(QLatin1String(c)).AsString(); };
    l << Borda();
    l << Format(QStringLiteral("| Titular : %-97.97s |"), {texto("titular_id") + QStringLiteral(" - ") + texto("nome")});
    l << Format(QStringLiteral("| %-107.107s |"), {NomeTipoDocumento(texto("tipo_doc")) + QString::fromUtf8(" N°: ") +
                                                      texto("documento") + u'/' + texto("desdobramento")});
    l << u'|' + QString(109, u' ') + u'|' << Borda();
    l << QStringLiteral("| Data Pgto   Status  Vr Nominal   Abatimento    Juros     Multa  Desconto Vr Receber  "
                        "Vr Recebido  Vr Aberto |")
      << Borda();
    Currency recebido, aberto;
    for (; !Historico.Eof(); Historico.Next()) {
        const TValoresHistorico v = ValoresHistoricoTitulo(*Historico.GetDataSet(), TVisaoHistorico::Texto);
        const TField& pgto = Historico.FieldByName(QStringLiteral("data_pgto"));
        l << Format(QStringLiteral("| %-10.10s  %-6.6s  %10.10s   %10.10s %8.8s  %8.8s  %8.8s %10.10s   %10.10s %10.10s |"),
                    {pgto.IsNull() ? QString() : DateToStr(pgto.AsDateTime()), TextoStatus(texto("status")),
                     Valor(Historico.FieldByName(QStringLiteral("valor_nominal")).AsCurrency()),
                     Valor(Historico.FieldByName(QStringLiteral("vr_abatimento")).AsCurrency()), Valor(v.Juros),
                     Valor(v.Multa), Valor(Historico.FieldByName(QStringLiteral("desconto")).AsCurrency()),
                     Valor(v.Receber), Valor(v.Recebido), Valor(v.Aberto)});
        if (!texto("observacao").isEmpty())
            l << Format(QStringLiteral("| %-107.107s |"), {QStringLiteral("Observação: ") + texto("observacao")});
        l << Borda();
        recebido += v.Recebido;
        aberto += v.Aberto;
    }
    const QString total = QStringLiteral("##,###,##0.00");
    l << Format(QStringLiteral("| %18.18s  %10.10s  %8.8s  %8.8s  %8.8s  %8.8s    %10.10s  %10.10s %10.10s |"),
                {QStringLiteral("Totais: "), QString(), QString(), QString(), QString(), QString(), QString(),
                 FormatCurr(total, recebido), FormatCurr(total, aberto)})
      << Borda();
    return l;
}

void TfrmDlgHistoricoTitulo::Mostrar(IConsulta& Historico) {
    TFormPtr<TfrmDlgHistoricoTitulo> dialogo(TForm::Create<TfrmDlgHistoricoTitulo>(nullptr));
    dialogo->memHistorico->setPlainText(MontarTexto(Historico).join(u'\n'));
    dialogo->ShowModal();
}

void TfrmDlgHistoricoTitulo::btnImprimirClick() {
    TImpressoraRaw& impressora = Printer();
    impressora.SetTitle(QString::fromUtf8("Histórico doTitulo"));
    impressora.BeginDoc();
    try {
        for (const QString& linha : memHistorico->toPlainText().split(u'\n')) PassthruWriteLn(linha);
    } catch (...) {
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}
