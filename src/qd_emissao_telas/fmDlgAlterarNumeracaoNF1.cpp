#include "fmDlgAlterarNumeracaoNF1.h"

#include "uAlterarNumeracao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QFormLayout>

using namespace AlterarNumeracao;

namespace fmDlgAlterarNumeracaoNF1_impl {

const QString ModeloNF1 = QStringLiteral("01");
const QString Selo = QStringLiteral("ULT_SELO_FISCAL");
const QString Formulario = QStringLiteral("ULT_FORM_NF");
const QString Romaneio = QStringLiteral("ULT_ROMANEIO");

TztEdit* NovoNumero(QWidget* Pai, const QString& Nome, const QString& Dica = {}) {
    auto* e = new TztEdit(Pai, Nome);
    e->SetEditStyle(esInteger);
    e->SetMaxLength(9);
    e->setText(QStringLiteral("000000"));
    if (!Dica.isEmpty()) e->setToolTip(Dica);
    return e;
}

void Mostrar(TztEdit& Edit, int Numero) { Edit.setText(QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0'))); }

int SerieNFe() { return Config ? Config->GetSerieNFe() : 1; }

bool ConfirmarAlteracao() {
    return Confirmar(QString::fromUtf8("Atenção, essa operação requer muita atenção, pois no periodo em que a tela de "
                                       "configurações ficou aberta, \ro registro pode ter sido alterado por outro "
                                       "usuario, emissão e/ou venda no caixa de NFe. \rDeseja continuar mesmo assim?"),
                     QString::fromUtf8("Atualizar numeração"));
}

void Concluido() {
    MessageBox(QString::fromUtf8("Operação realizada com sucesso."), QString::fromUtf8("Alteração de Numeração"),
               MB_OK | MB_ICONINFORMATION);
}

}  // namespace fmDlgAlterarNumeracaoNF1_impl

using namespace fmDlgAlterarNumeracaoNF1_impl;

// ---------------------------------------------------------------------------------------------------------------
TfrmDlgAlterarNumeracaoNF1::TfrmDlgAlterarNumeracaoNF1(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgAlterarNumeracaoNF1"));
    SetCaption(QString::fromUtf8("Alterar Numeração Nota Fiscal - Modelo 1"));
    SetClientSize(380, 230);
    edtNumNota = NovoNumero(Corpo(), QStringLiteral("edtNumNota"));
    edtNumSelo = NovoNumero(Corpo(), QStringLiteral("edtNumSelo"), QString::fromUtf8("Nº do último SELO impresso"));
    edtNumFormulario =
        NovoNumero(Corpo(), QStringLiteral("edtNumFormulario"), QString::fromUtf8("Nº do último formulário impresso"));
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Nota Fiscal:"), edtNumNota);
    f->addRow(QStringLiteral("SELO:"), edtNumSelo);
    f->addRow(QString::fromUtf8("Fomulário:"), edtNumFormulario);
    // Closed by the handler: a refused number keeps the dialog and what was typed.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgAlterarNumeracaoNF1::btnOkClick);
}

void TfrmDlgAlterarNumeracaoNF1::Abrir() {
    TFormPtr<TfrmDlgAlterarNumeracaoNF1> f(TForm::Create<TfrmDlgAlterarNumeracaoNF1>());
    f->ShowModal();
}

void TfrmDlgAlterarNumeracaoNF1::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    NaSessao([this](TSequencias& s, IConnectionSession&) {
        Mostrar(*edtNumNota, s.ProximoNumeroPorModelo(ModeloNF1, SerieNFe(), 0));
        Mostrar(*edtNumSelo, s.ProximoNumero(Selo, 0));
        Mostrar(*edtNumFormulario, s.ProximoNumero(Formulario, 0));
    });
    edtNumNota->setFocus();
}

void TfrmDlgAlterarNumeracaoNF1::btnOkClick() {
    const int nota = int(edtNumNota->AsInteger());
    const int selo = int(edtNumSelo->AsInteger());
    const int formulario = int(edtNumFormulario->AsInteger());
    if (ConfirmarAlteracao()) {
        bool gravado = false;
        NaSessao([&](TSequencias& s, IConnectionSession& sessao) {
            TIBTransaction& tr = sessao.GetTransaction();
            if (!ConferirNovoNumero(QStringLiteral("Nota Fiscal Modelo 1"),
                                    s.ProximoNumeroPorModelo(ModeloNF1, SerieNFe(), 0), nota, tr) ||
                !ConferirNovoNumero(QStringLiteral("SELO"), s.ProximoNumero(Selo, 0), selo, tr) ||
                !ConferirNovoNumero(QString::fromUtf8("Formulário"), s.ProximoNumero(Formulario, 0), formulario, tr))
                return;
            s.DefinirNumeroPorModelo(ModeloNF1, SerieNFe(), nota);
            s.DefinirNumero(Selo, selo);
            s.DefinirNumero(Formulario, formulario);
            gravado = true;
        });
        if (gravado) Concluido();
    }
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmDlgAlterarNumeracaoRomaneio::TfrmDlgAlterarNumeracaoRomaneio(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgAlterarNumeracaoRomaneio"));
    SetCaption(QString::fromUtf8("Alterar Numeração - Romaneio"));
    SetClientSize(340, 170);
    edtNumRomaneio = NovoNumero(Corpo(), QStringLiteral("edtNumRomaneio"));
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Romaneio:"), edtNumRomaneio);
    btnAjuda->setVisible(false);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgAlterarNumeracaoRomaneio::btnOkClick);
}

void TfrmDlgAlterarNumeracaoRomaneio::Abrir() {
    TFormPtr<TfrmDlgAlterarNumeracaoRomaneio> f(TForm::Create<TfrmDlgAlterarNumeracaoRomaneio>());
    f->ShowModal();
}

void TfrmDlgAlterarNumeracaoRomaneio::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    NaSessao([this](TSequencias& s, IConnectionSession&) { Mostrar(*edtNumRomaneio, s.ProximoNumero(Romaneio, 0)); });
    edtNumRomaneio->setFocus();
}

void TfrmDlgAlterarNumeracaoRomaneio::btnOkClick() {
    const int numero = int(edtNumRomaneio->AsInteger());
    if (ConfirmarAlteracao()) {
        bool gravado = false;
        NaSessao([&](TSequencias& s, IConnectionSession& sessao) {
            if (!ConferirNovoNumero(QStringLiteral("Romaneio"), s.ProximoNumero(Romaneio, 0), numero,
                                    sessao.GetTransaction()))
                return;
            s.DefinirNumero(Romaneio, numero);
            gravado = true;
        });
        if (gravado) Concluido();
    }
    SetModalResult(mrOk);
}
