#include "fmConfigOperacoesContabeis.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <uEditsData.h>
#include <uMovimentacaoRecursos.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfigOperacoesContabeis::TfrmConfigOperacoesContabeis(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmConfigOperacoesContabeis"));
    SetCaption(QStringLiteral("Configuração de Operações Financeiras"));
    SetClientSize(640, 330);
    SetKeyPreview(true);
    edtValor = NovoEditValor(this, "edtValor");
    edtData = NovoEditData(this, QStringLiteral("edtData"));
    edtData->SetAsDateTime(Date());
    edtHistorico = new TztEdit(this, QStringLiteral("edtHistorico"));
    edtHistorico->SetMaxLength(200);
    DigitarMaiusculas(*edtHistorico);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Valor:"), this), 0, 0);
    g->addWidget(edtValor, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data:"), this), 1, 0);
    g->addWidget(edtData, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Histórico:"), this), 2, 0);
    g->addWidget(edtHistorico, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);

    const auto grupo = [this](const QString& Titulo, TCampoContaContabil& Campo, const char* Codigo,
                              const char* Botao, const char* Nome) {
        auto* caixa = new QGroupBox(Titulo, this);
        Campo.Criar(caixa, Codigo, Botao, Nome, QString());
        auto* l = new QGridLayout(caixa);
        AdicionarCampoConta(*l, 0, Campo);
        l->setColumnStretch(3, 1);
        return caixa;
    };
    auto* gbOrigem = grupo(QStringLiteral("Origem do Recurso"), Origem, "edtOrigem", "spdOrigem", "lblNomeOrigem");
    auto* gbDestino =
        grupo(QStringLiteral("Destino do Recurso"), Destino, "edtDestino", "spdDestino", "lblNomeDestino");

    btnLancar = new QPushButton(QStringLiteral("Lançar"), this);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    auto* obs = new QLabel(
        QStringLiteral("Obs.: Esta tela de lançamento só poderá ser utilizada para fazer o lançamento inicial."), this);
    obs->setObjectName(QStringLiteral("lblObs"));
    obs->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(obs, 1);
    rodape->addWidget(btnLancar);

    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(g);
    corpo->addWidget(gbOrigem);
    corpo->addWidget(gbDestino);
    corpo->addStretch(1);
    corpo->addLayout(rodape);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmConfigOperacoesContabeis::btnLancarClick);
}

// The date is read first: one that is no date stops the launch before anything is written.
void TfrmConfigOperacoesContabeis::btnLancarClick() {
    const TDateTime data = edtData->AsDateTime();
    LancarMovimentacaoRecursos(TMovimentacaoRecursos{Origem.Codigo(), Destino.Codigo(), ValorDoEdit(*edtValor), data,
                                                     edtHistorico->Text().trimmed(), QString()});
    MostrarInformacao(QStringLiteral("Lançamento efetuado com sucesso"));
}

void TfrmConfigOperacoesContabeis::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && PesquisarContaComF3(ActiveControl(), {&Origem, &Destino})) {
        Key = 0;
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
