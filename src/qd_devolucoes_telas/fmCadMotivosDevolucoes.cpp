#include "fmCadMotivosDevolucoes.h"

#include "fmDlgPesquisaMotivosDevolucoes.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmMotivosDevolucoes.h>
#include <dmUsuarios.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

namespace fmCadMotivosDevolucoes_impl {

const char* const CamposCfop[] = {"CFOP_DENTRO_TRIB", "CFOP_DENTRO_SUBST", "CFOP_FORA_TRIB", "CFOP_FORA_SUBST"};
const char* const Opcoes[][2] = {{"GERA_CREDITO", "Gerar Crédito"},
                                 {"EMITE_NFE", "Emite NF-e"},
                                 {"EXIGE_RMA", "Exige RMA"},
                                 {"ESTORNA_COMISSAO", "Estorna Comissão"},
                                 {"CANCELA_SOLICIT_COMPRA", "Cancela Solicitações de Compras Vinculadas aos Itens"}};

}  // namespace fmCadMotivosDevolucoes_impl

using namespace fmCadMotivosDevolucoes_impl;

TfrmCadMotivosDevolucoes::TfrmCadMotivosDevolucoes(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

TfrmCadMotivosDevolucoes::~TfrmCadMotivosDevolucoes() {
    DSDados.SetDataSet(nullptr);
    delete FMotivos;
}

void TfrmCadMotivosDevolucoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadMotivosDevolucoes"));
    SetCaption(QString::fromUtf8("Cadastro de Motivos de Devoluções"));
    SetChavePrograma(QStringLiteral("CAD_MOTIVO_DEV"));
    SetClientSize(760, 420);
    edtCodigo->SetMaxLength(10);
    edtCodigo->setFixedWidth(80);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(60);
    edtDescricao->setFixedWidth(460);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    const auto campo = [this, painel](const QString& Nome, const QString& Campo, int Largura) {
        auto* e = new TDBEdit(painel, Nome);
        e->SetDataSource(&DSDados);
        e->SetDataField(Campo);
        e->setFixedWidth(Largura);
        return e;
    };
    const auto descricao = [&campo](const QString& Campo) {
        TDBEdit* e = campo(QStringLiteral("edtDescr") + Campo, QStringLiteral("DESCR_") + Campo, 250);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    grade->addWidget(new QLabel(QString::fromUtf8("CFOP's para produtos tributados normalmente:"), painel), 0, 0, 1, 2);
    grade->addWidget(new QLabel(QString::fromUtf8("CFOP's para produtos substituição tributária"), painel), 0, 2, 1, 2);
    for (int i = 0; i < 4; ++i) {
        const QString c = QLatin1String(CamposCfop[i]);
        edtCfop[i] = campo(QStringLiteral("edt") + c, c, 60);
        InstalarFiltro(edtCfop[i], &TfrmToolBarForm::SomenteNumerosKeyPress);
        const int linha = 2 + (i / 2) * 2, coluna = (i % 2) * 2;
        grade->addWidget(new QLabel(i < 2 ? QStringLiteral("Operações para dentro do estado  *")
                                          : QStringLiteral("Operações para fora do estado *"),
                                    painel),
                         linha - 1, coluna, 1, 2);
        grade->addWidget(edtCfop[i], linha, coluna);
        grade->addWidget(descricao(c), linha, coluna + 1);
    }
    grade->addWidget(new QLabel(QStringLiteral("Tipo de nota *"), painel), 5, 0, 1, 2);
    edtCodigoTipoNota = campo(QStringLiteral("edtCodigoTipoNota"), QStringLiteral("TIPO_NOTA_ID"), 60);
    InstalarFiltro(edtCodigoTipoNota, &TfrmToolBarForm::SomenteNumerosKeyPress);
    grade->addWidget(edtCodigoTipoNota, 6, 0);
    grade->addWidget(descricao(QStringLiteral("TIPO_NOTA")), 6, 1);
    grade->addWidget(new QLabel(QStringLiteral("Setor para movimentação do estoque"), painel), 5, 2, 1, 2);
    edtSetor = campo(QStringLiteral("edtSetor"), QStringLiteral("SETOR_ID"), 60);
    InstalarFiltro(edtSetor, &TfrmToolBarForm::SomenteNumerosKeyPress);
    grade->addWidget(edtSetor, 6, 2);
    for (int i = 0; i < 5; ++i) {
        chkOpcoes[i] = new TDBCheckBox(painel);
        chkOpcoes[i]->setObjectName(QStringLiteral("chk") + QLatin1String(Opcoes[i][0]));
        chkOpcoes[i]->SetCaption(QString::fromUtf8(Opcoes[i][1]));
        chkOpcoes[i]->SetDataSource(&DSDados);
        chkOpcoes[i]->SetDataField(QLatin1String(Opcoes[i][0]));
        chkOpcoes[i]->SetValueChecked(QStringLiteral("T"));
        chkOpcoes[i]->SetValueUnchecked(QStringLiteral("F"));
        grade->addWidget(chkOpcoes[i], 7 + i, 0, 1, 4);
    }
    grade->addWidget(new QLabel(QString::fromUtf8("Os campos marcados com * são obrigatórios quando \"Emite NF-e\" "
                                                  "estiver marcado."),
                                painel),
                     12, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);
}

void TfrmCadMotivosDevolucoes::FormCreate() {
    FMotivos = new TMotivosDevolucoes(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    FMotivos->SetOnValidarCamposErro([this](const QString& C) { ValidarCamposErroNotify(C); });
    SetBizObj(FMotivos);
    FMotivos->FindByKey(QVariant());
    DSDados.SetDataSet(&FMotivos->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaMotivosDevolucoes::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

QWidget* TfrmCadMotivosDevolucoes::Controle(const QString& Campo) const {
    const QString c = Campo.toLower();
    if (c == u"descricao") return edtDescricao;
    if (c == u"tipo_nota_id") return edtCodigoTipoNota;
    if (c == u"setor_id") return edtSetor;
    for (int i = 0; i < 4; ++i)
        if (c == QString::fromLatin1(CamposCfop[i]).toLower()) return edtCfop[i];
    return nullptr;
}

void TfrmCadMotivosDevolucoes::ValidarCamposErroNotify(const QString& Campo) {
    QWidget* w = Controle(Campo);
    if (!w) return;
    w->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));
    if (w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void TfrmCadMotivosDevolucoes::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadMotivosDevolucoes::Gravar() {
    for (const char* c : {"descricao", "tipo_nota_id", "setor_id", "cfop_dentro_trib", "cfop_dentro_subst",
                          "cfop_fora_trib", "cfop_fora_subst"})
        if (QWidget* w = Controle(QLatin1String(c))) w->setStyleSheet(QString());
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FMotivos->GetCodigo());
}

void TfrmCadMotivosDevolucoes::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadMotivosDevolucoes::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadMotivosDevolucoes::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}
