#include "fmDlgAlterarNumeracaoLote.h"

#include "uAlterarNumeracao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uEmpresaAtual.h>
#include <uNFeProxy.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace fmDlgAlterarNumeracaoLote_impl {

struct TModeloLote {
    const char* Codigo;
    const char* Entrada;
    const char* Rotulo;
    int (TSequencias::*Ler)(const QVariant&, int);
    int (TSequencias::*Gravar)(const QVariant&, int);
};

const TModeloLote Modelos[] = {
    {"55", "55. Nota Fiscal Eletrônica (NF-e)", "Nº Lote (NF-e)", &TSequencias::ProximoLoteNFe,
     &TSequencias::DefinirLoteNFe},
    {"58", "58. Manifesto Eletrônico de Documentos Fiscais (MDF-e)", "Nº Lote (MDF-e)", &TSequencias::ProximoLoteMDFe,
     &TSequencias::DefinirLoteMDFe},
    {"65", "65. Nota Fiscal Eletrônica ao Consumidor (NFC-e)", "Nº Lote (NFC-e)", &TSequencias::ProximoLoteNFCe,
     &TSequencias::DefinirLoteNFCe},
};

}  // namespace fmDlgAlterarNumeracaoLote_impl

using namespace fmDlgAlterarNumeracaoLote_impl;

TfrmDlgAlterarNumeracaoLote::TfrmDlgAlterarNumeracaoLote(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgAlterarNumeracaoLote"));
    SetCaption(QString::fromUtf8("Alterar Numeração Lote"));
    SetClientSize(460, 200);
    cboModelo = new QComboBox(Corpo());
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    for (const TModeloLote& m : Modelos) cboModelo->addItem(QString::fromUtf8(m.Entrada));
    FPassos = new AlterarNumeracao::TPassosNumero(Corpo(), QStringLiteral("edtUltNumLote"), 9);
    edtUltNumLote = FPassos->Edit;
    btnSubtrair = FPassos->btnSubtrair;
    btnAdicionar = FPassos->btnAdicionar;
    lblUltNumLote = new QLabel(QString::fromUtf8(Modelos[0].Rotulo), Corpo());
    lblUltNumLote->setObjectName(QStringLiteral("lblUltNumLote"));
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Modelo:"), cboModelo);
    f->addRow(lblUltNumLote, FPassos->Linha);
    btnOk->SetModalResult(mrNone);
    Ligar(cboModelo, &QComboBox::activated, this, &TfrmDlgAlterarNumeracaoLote::cboModeloChange);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgAlterarNumeracaoLote::btnOkClick);
}

void TfrmDlgAlterarNumeracaoLote::Abrir(const QString& Modelo) {
    TFormPtr<TfrmDlgAlterarNumeracaoLote> f(TForm::Create<TfrmDlgAlterarNumeracaoLote>());
    f->Preparar(Modelo);
    f->ShowModal();
}

void TfrmDlgAlterarNumeracaoLote::Preparar(const QString& Modelo) {
    int indice = 0;
    for (int i = 0; i < int(std::size(Modelos)); ++i)
        if (Modelo.trimmed() == QLatin1String(Modelos[i].Codigo)) indice = i;
    cboModelo->setCurrentIndex(indice);
    cboModelo->setEnabled(Modelo.trimmed().isEmpty());
    cboModeloChange();
}

void TfrmDlgAlterarNumeracaoLote::MostrarNumero(int Numero) { FPassos->Mostrar(Numero); }

void TfrmDlgAlterarNumeracaoLote::cboModeloChange() {
    const TModeloLote& m = Modelos[qMax(0, cboModelo->currentIndex())];
    AlterarNumeracao::NaSessao(
        [&](TSequencias& s, IConnectionSession&) { MostrarNumero((s.*m.Ler)(DadosEmpresaAtual().Codigo, 0)); });
    lblUltNumLote->setText(QString::fromUtf8(m.Rotulo));
}

void TfrmDlgAlterarNumeracaoLote::btnAdicionarClick() { FPassos->Somar(1); }

void TfrmDlgAlterarNumeracaoLote::btnSubtrairClick() { FPassos->Somar(-1); }

void TfrmDlgAlterarNumeracaoLote::btnOkClick() {
    if (Confirmar(QString::fromUtf8("Atenção, essa operação requer muita atenção, pois no periodo em que a tela de "
                                    "configurações ficou aberta, \ro número do lote pode ter sido alterado por outro "
                                    "usuário ou emissão de documento fiscal\rDeseja continuar mesmo assim?"),
                  QString::fromUtf8("Atualizar Número do Lote"))) {
        const TModeloLote& m = Modelos[qMax(0, cboModelo->currentIndex())];
        const int numero = int(edtUltNumLote->AsInteger());
        AlterarNumeracao::NaSessao([&](TSequencias& s, IConnectionSession&) {
            MostrarNumero((s.*m.Gravar)(DadosEmpresaAtual().Codigo, numero));
        });
        // This station's next send starts from the number set, not from a block it reserved before.
        EsquecerLotesReservados();
        MostrarInformacao(QString::fromUtf8("Alteração realizada com sucesso"));
        edtUltNumLote->setFocus();
    }
    SetModalResult(mrOk);
}
