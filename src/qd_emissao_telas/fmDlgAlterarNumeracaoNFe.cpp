#include "fmDlgAlterarNumeracaoNFe.h"

#include "uAlterarNumeracao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace AlterarNumeracao;

namespace fmDlgAlterarNumeracaoNFe_impl {

TztEdit* NovoNumero(QWidget* Pai, const QString& Nome, int Digitos) {
    auto* e = new TztEdit(Pai, Nome);
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Digitos + 1);
    e->setText(QString(Digitos, QLatin1Char('0')));
    return e;
}

void SomenteLeitura(TztEdit& Edit) {
    Edit.SetReadOnly(true);
    Edit.setFocusPolicy(Qt::NoFocus);
    Edit.setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
}

QString Texto(int Numero, int Digitos) { return QStringLiteral("%1").arg(Numero, Digitos, 10, QLatin1Char('0')); }

}  // namespace fmDlgAlterarNumeracaoNFe_impl

using namespace fmDlgAlterarNumeracaoNFe_impl;

TfrmDlgAlterarNumeracaoDFe::TfrmDlgAlterarNumeracaoDFe(QWidget* Owner, const QString& Sigla)
    : TfrmDlgOkCancelHelpApp(Owner) {
    SetClientSize(420, 280);
    edtAmbienteAtual = new TztEdit(Corpo(), QStringLiteral("edtAmbienteAtual"));
    SomenteLeitura(*edtAmbienteAtual);
    edtSerieAtual = NovoNumero(Corpo(), QStringLiteral("edtSerie%1Atual").arg(Sigla), 3);
    SomenteLeitura(*edtSerieAtual);
    cboAmbiente = new QComboBox(Corpo());
    cboAmbiente->setObjectName(QStringLiteral("cboAmbiente"));
    cboAmbiente->addItems({QString::fromUtf8("1. Produção"), QString::fromUtf8("2. Homologação")});
    edtSerie = NovoNumero(Corpo(), QStringLiteral("edtSerie%1").arg(Sigla), 3);
    FPassos = new TPassosNumero(Corpo(), QStringLiteral("edtUltNum%1").arg(Sigla.toUpper()), 9);
    edtUltNum = FPassos->Edit;
    btnSubtrair = FPassos->btnSubtrair;
    btnAdicionar = FPassos->btnAdicionar;
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Ambiente Atual:"), edtAmbienteAtual);
    f->addRow(QString::fromUtf8("Série Atual:"), edtSerieAtual);
    f->addRow(QStringLiteral("Ambiente:"), cboAmbiente);
    f->addRow(QString::fromUtf8("Série:"), edtSerie);
    f->addRow(QString::fromUtf8("Nº Ult. Doc.:"), FPassos->Linha);
    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    Ligar(cboAmbiente, &QComboBox::activated, this, &TfrmDlgAlterarNumeracaoDFe::cboAmbienteChange);
    Ligar(edtSerie, &TztCustomEdit::Exit, this, &TfrmDlgAlterarNumeracaoDFe::edtSerieExit);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgAlterarNumeracaoDFe::btnOkClick);
}

void TfrmDlgAlterarNumeracaoDFe::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    CarregarDados();
    cboAmbiente->setFocus();
}

void TfrmDlgAlterarNumeracaoDFe::CarregarDados() {
    // The NFC-e follows the NF-e's environment column too, as the counters it corrects do.
    const int ambiente = Config && Config->GetAmbiente() == 1 ? 1 : 2;
    edtAmbienteAtual->setText(cboAmbiente->itemText(ambiente - 1));
    edtSerieAtual->setText(Texto(SerieEmpresa(), 3));
    edtSerie->setText(Texto(SerieEmpresa(), 3));
    MostrarNumero(0);
    cboAmbiente->setCurrentIndex(ambiente - 1);
    CarregarUltimoNumero();
}

int TfrmDlgAlterarNumeracaoDFe::Ambiente() const { return cboAmbiente->currentIndex() == 0 ? 1 : 2; }

void TfrmDlgAlterarNumeracaoDFe::MostrarNumero(int Numero) { FPassos->Mostrar(Numero); }

void TfrmDlgAlterarNumeracaoDFe::CarregarUltimoNumero() {
    const int serie = int(edtSerie->AsInteger());
    NaSessao([&](TSequencias& s, IConnectionSession&) {
        MostrarNumero(s.ProximoNumeroPorModeloAmbiente(Modelo(), serie, Ambiente(), 0));
    });
}

void TfrmDlgAlterarNumeracaoDFe::cboAmbienteChange() { CarregarUltimoNumero(); }

void TfrmDlgAlterarNumeracaoDFe::edtSerieExit() { CarregarUltimoNumero(); }

void TfrmDlgAlterarNumeracaoDFe::btnAdicionarClick() { FPassos->Somar(1); }

void TfrmDlgAlterarNumeracaoDFe::btnSubtrairClick() { FPassos->Somar(-1); }

void TfrmDlgAlterarNumeracaoDFe::btnOkClick() {
    const int serie = int(edtSerie->AsInteger());
    const int numero = int(edtUltNum->AsInteger());
    const QString caixa = NomeDocumento() == QLatin1String("NF-e") ? QStringLiteral("NFe") : QStringLiteral("NFC-e");
    if (Confirmar(
            QString::fromUtf8("Atenção, essa operação requer muita atenção, pois no periodo em que a tela de "
                              "configurações ficou aberta, \ro registro pode ter sido alterado por outro usuario, "
                              "emissão e/ou venda no caixa de ") +
                caixa + QStringLiteral(". \rDeseja continuar mesmo assim?"),
            TituloConfirmacao())) {
        bool gravado = false;
        NaSessao([&](TSequencias& s, IConnectionSession& sessao) {
            const int atual = s.ProximoNumeroPorModeloAmbiente(Modelo(), serie, Ambiente(), 0);
            if (!ConferirNovoNumero(
                    QStringLiteral("%1 série %2 ambiente %3").arg(NomeDocumento()).arg(serie).arg(Ambiente()), atual,
                    numero, sessao.GetTransaction()))
                return;
            s.DefinirNumeroPorModeloAmbiente(Modelo(), serie, Ambiente(), numero);
            gravado = true;
        });
        if (gravado) MostrarInformacao(QString::fromUtf8("Alteração realizada com sucesso"));
    }
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmDlgAlterarNumeracaoNFe::TfrmDlgAlterarNumeracaoNFe(QWidget* Owner)
    : TfrmDlgAlterarNumeracaoDFe(Owner, QStringLiteral("Nfe")) {
    setObjectName(QStringLiteral("frmDlgAlterarNumeracaoNFe"));
    SetCaption(QString::fromUtf8("Alterar Numeração da NF-e"));
    edtSerieAtual->setObjectName(QStringLiteral("edtSerieNFeAtual"));
}

void TfrmDlgAlterarNumeracaoNFe::Abrir() {
    TFormPtr<TfrmDlgAlterarNumeracaoNFe> f(TForm::Create<TfrmDlgAlterarNumeracaoNFe>());
    f->ShowModal();
}

int TfrmDlgAlterarNumeracaoNFe::SerieEmpresa() const { return Config ? Config->GetSerieNFe() : 1; }

TfrmDlgAlterarNumeracaoNFCe::TfrmDlgAlterarNumeracaoNFCe(QWidget* Owner)
    : TfrmDlgAlterarNumeracaoDFe(Owner, QStringLiteral("NFCe")) {
    setObjectName(QStringLiteral("frmDlgAlterarNumeracaoNFCe"));
    SetCaption(QString::fromUtf8("Alterar Numeração NFC-e"));
    edtSerieAtual->setObjectName(QStringLiteral("edtSerieNFceAtual"));
}

void TfrmDlgAlterarNumeracaoNFCe::Abrir() {
    TFormPtr<TfrmDlgAlterarNumeracaoNFCe> f(TForm::Create<TfrmDlgAlterarNumeracaoNFCe>());
    f->ShowModal();
}

int TfrmDlgAlterarNumeracaoNFCe::SerieEmpresa() const { return Config ? Config->NFCeConfig.GetSerie() : 1; }
