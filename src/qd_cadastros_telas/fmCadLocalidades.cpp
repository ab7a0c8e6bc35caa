#include "fmCadLocalidades.h"

#include "dmBairros.h"
#include "fmDlgPesquisaCidades.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmImageLists.h>
#include <dmRegioes.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCEP.h>
#include <uAppCoreValidadores.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace fmCadLocalidades_impl {

// The registries' refusals leave the record in edit, as plain errors.
[[noreturn]] void Recusar(const char* Mensagem) { throw Exception(QString::fromUtf8(Mensagem)); }

TDBContext Contexto(const IConnectionSessionPtr& Sessao) {
    return Sessao ? Sessao->Contexto() : TDBContext::Compartilhado();
}

}  // namespace fmCadLocalidades_impl

using namespace fmCadLocalidades_impl;

// ---- TfrmCadLocalidade --------------------------------------------------------------------------------------------

TfrmCadLocalidade::TfrmCadLocalidade(QWidget* Owner) : TfrmCad2Flds(Owner) {
    auto* painel = new QWidget(this);
    FGrade = new QGridLayout(painel);
    FGrade->setContentsMargins(16, 0, 16, 16);
    FGrade->setHorizontalSpacing(6);
    FGrade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);
    edtCodigo->SetOptions(foNumeric);
    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
}

void TfrmCadLocalidade::Linha(const QString& Rotulo, QWidget* Controle, QWidget* Depois, QWidget* Ao) {
    QWidget* painel = FGrade->parentWidget();
    const int linha = FGrade->rowCount();
    auto* rotulo = new QLabel(Rotulo, painel);
    rotulo->setBuddy(Controle);
    FGrade->addWidget(rotulo, linha, 0);
    // The code, its search button and the name it stands for, side by side.
    auto* caixa = new QHBoxLayout;
    caixa->setSpacing(4);
    for (QWidget* w : {Controle, Depois, Ao})
        if (w) {
            w->setParent(painel);
            caixa->addWidget(w);
        }
    caixa->addStretch(1);
    FGrade->addLayout(caixa, linha, 1);
}

TDBEdit* TfrmCadLocalidade::NovoEdit(const char* Nome, const char* Campo, int Largura, bool Digitos) {
    auto* edit = new TDBEdit(nullptr, QLatin1String(Nome));
    edit->SetDataSource(&DSDados);
    edit->SetDataField(QLatin1String(Campo));
    edit->setFixedWidth(Largura);
    InstalarFiltro(edit, Digitos ? &TfrmToolBarForm::SomenteNumerosKeyPress : &TfrmToolBarForm::ObservacaoKeyPress);
    return edit;
}

TSpeedButton* TfrmCadLocalidade::BotaoPesquisa(const char* Nome, QWidget* Edit, std::function<void()> Acao) {
    auto* botao = new TSpeedButton(nullptr, QLatin1String(Nome));
    botao->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    botao->SetGlyph(glifo);
    Ligar(botao, &QToolButton::clicked, this, [Acao] { Guard(Acao); });
    FPesquisasF3.append({Edit, std::move(Acao)});
    return botao;
}

void TfrmCadLocalidade::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0)
        for (const auto& [edit, acao] : FPesquisasF3)
            if (ActiveControl() == edit) {
                Key = 0;
                acao();
                return;
            }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}

void TfrmCadLocalidade::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !::EmEdicao(*ds));
    spdFind->setEnabled(edtCodigo->isEnabled());
}

TDataSet& TfrmCadLocalidade::EditarRegistro() {
    TDataSet& ds = *DadosVinculados();
    if (ds.State() == dsBrowse) ds.Edit();
    return ds;
}

// ---- TfrmCadCidades -----------------------------------------------------------------------------------------------

TfrmCadCidades::TfrmCadCidades(QWidget* Owner) : TfrmCadLocalidade(Owner) {
    setObjectName(QStringLiteral("frmCadCidades"));
    SetCaption(QString::fromUtf8("Cadastro de Municípios"));
    edtCodigo->SetMaxLength(10);
    edtCodigo->setToolTip(QStringLiteral("Código da cidade"));
    Label2->setText(QString::fromUtf8("Município"));
    edtDescricao->SetDataField(QStringLiteral("CIDADE_DESCRICAO"));
    edtCodigo_Municipio = NovoEdit("edtCodigo_Municipio", "CIDADE_COD_IBGE", 80, true);
    Linha(QString::fromUtf8("Código IBGE"), edtCodigo_Municipio);
    edtCodigo_Municipio->SetMaxLength(7);
    edtCodigo_Municipio->setToolTip(QString::fromUtf8("Código do Município"));
    dlcbUF = new QComboBox;
    dlcbUF->setObjectName(QStringLiteral("dlcbUF"));
    dlcbUF->setMinimumWidth(220);
    dlcbUF->setMaxVisibleItems(16);
    Linha(QStringLiteral("UF"), dlcbUF);
    Ligar(dlcbUF, &QComboBox::activated, this, [this](int) { Guard([this] { dlcbUFChange(); }); });
}

// The objects query on the form's session, which goes before the form's children do.
TfrmCadCidades::~TfrmCadCidades() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FCidades;
    delete FRegioes;
}

void TfrmCadCidades::FormCreate() {
    FCidades = new TCidades(nullptr, Contexto(FSessao));
    SetBizObj(FCidades);
    FCidades->FindByKey(QVariant());
    FRegioes = new TRegioes(nullptr, Contexto(FSessao));
    FRegioes->FindAll(QString(), -1);
    TDataSet& regioes = FRegioes->GetDataSet();
    regioes.SetIndexFieldNames(QStringLiteral("ANOMEUF"));
    dlcbUF->addItem(QString(), QVariant());
    for (regioes.First(); !regioes.Eof(); regioes.Next())
        dlcbUF->addItem(regioes.FieldByName(QStringLiteral("ANOMEUF")).AsString().trimmed() + QStringLiteral(" - ") +
                            regioes.FieldByName(QStringLiteral("ACODUF")).AsString().trimmed(),
                        regioes.FieldByName(QStringLiteral("ACODUF")).AsString().trimmed().toInt());
    DSDados.SetDataSet(&FCidades->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaCidades::Pesquisar);
    TfrmCadLocalidade::FormCreate();
}

// The choice is read first: going into edit shows the stored state again.
void TfrmCadCidades::dlcbUFChange() {
    const QVariant codigo = dlcbUF->currentData();
    TDataSet& ds = EditarRegistro();
    TField& uf = ds.FieldByName(QStringLiteral("UF_COD_IBGE"));
    if (codigo.isValid())
        uf.SetAsInteger(codigo.toInt());
    else
        uf.Clear();
}

void TfrmCadCidades::DSDadosDataChange(TField* Field) {
    if (Field && Field->FieldName().compare(QLatin1String("UF_COD_IBGE"), Qt::CaseInsensitive) != 0) return;
    TDataSet* ds = DadosVinculados();
    TField* uf = ds && ds->Active() ? ds->FindField(QStringLiteral("UF_COD_IBGE")) : nullptr;
    dlcbUF->setCurrentIndex(uf && !uf->IsNull() ? std::max(0, dlcbUF->findData(uf->AsInteger())) : 0);
}

void TfrmCadCidades::Gravar() {
    TDataSet& ds = FCidades->GetDataSet();
    ds.UpdateRecord();  // the edit being typed in writes its text first
    if (ds.FieldByName(QStringLiteral("CIDADE_DESCRICAO")).AsString().trimmed().size() < 3)
        Recusar("Nome da cidade inválido. Deve ter pelo menos 3 caracteres");
    const QString ibge = ds.FieldByName(QStringLiteral("CIDADE_COD_IBGE")).AsString().trimmed();
    if (ibge.size() < 7) Recusar("Código da cidade inválido");
    TField& uf = ds.FieldByName(QStringLiteral("UF_COD_IBGE"));
    if (uf.IsNull()) Recusar("Escolha a UF");
    // A new city's code is not in the table yet.
    if (ds.State() != dsInsert) TCidades::ValidarMunicipio(ibge, quint8(uf.AsInteger()));
    TfrmCadLocalidade::Gravar();
    edtCodigo->SetText(ds.FieldByName(QStringLiteral("ID")).AsString());
}

// ---- TfrmCadCEPs --------------------------------------------------------------------------------------------------

TfrmCadCEPs::TfrmCadCEPs(QWidget* Owner) : TfrmCadLocalidade(Owner) {
    setObjectName(QStringLiteral("frmCadCEPs"));
    SetCaption(QStringLiteral("Cadastro de CEPs"));
    edtCodigo->SetMaxLength(8);
    edtCodigo->setFixedWidth(75);
    edtCodigo->setToolTip(QStringLiteral("Código do CEP"));
    Label2->setText(QStringLiteral("Logradouro"));
    edtDescricao->SetDataField(QStringLiteral("ALOGRADOURO"));

    lkTipos_Logradouro = new TDBLookupComboBox(nullptr, QStringLiteral("lkTipos_Logradouro"));
    lkTipos_Logradouro->SetListSource(&DSTipos);
    lkTipos_Logradouro->SetKeyField(QStringLiteral("ID"));
    lkTipos_Logradouro->SetListField(QStringLiteral("TIPO"));
    lkTipos_Logradouro->SetDataSource(&DSDados);
    lkTipos_Logradouro->SetDataField(QStringLiteral("TIPO_ID"));
    lkTipos_Logradouro->setMinimumWidth(160);
    Linha(QStringLiteral("Tipo"), lkTipos_Logradouro);
    // The registry's complement column is ANUMCEP: the part of the street the code covers.
    edtComplemento = NovoEdit("edtComplemento", "ANUMCEP", 200, false);
    Linha(QStringLiteral("Complemento"), edtComplemento);
    dlcbUF = new TDBLookupComboBox(nullptr, QStringLiteral("dlcbUF"));
    dlcbUF->SetListSource(&DSRegioes);
    dlcbUF->SetKeyField(QStringLiteral("AUF"));
    dlcbUF->SetListField(QStringLiteral("ANOMEUF"));
    dlcbUF->SetDataSource(&DSDados);
    dlcbUF->SetDataField(QStringLiteral("AUF"));
    dlcbUF->setMinimumWidth(220);
    dlcbUF->setMaxVisibleItems(16);
    Linha(QStringLiteral("UF"), dlcbUF);

    edtCodCidade = NovoEdit("edtCodCidade", "CIDADE_ID", 60, true);
    lblNomeCidade = new TDBText(nullptr, QStringLiteral("lblNomeCidade"));
    lblNomeCidade->SetDataSource(&DSDados);
    lblNomeCidade->SetDataField(QStringLiteral("CIDADE_DESCRICAO"));
    Linha(QStringLiteral("Cidade"), edtCodCidade,
          BotaoPesquisa("spdFindCidade", edtCodCidade, [this] { PesquisarCidade(); }), lblNomeCidade);
    edtCodBairro = NovoEdit("edtCodBairro", "BAIRRO_ID", 60, true);
    lblNomeBairro = new TDBText(nullptr, QStringLiteral("lblNomeBairro"));
    lblNomeBairro->SetDataSource(&DSDados);
    lblNomeBairro->SetDataField(QStringLiteral("BAIRRO_DESCRICAO"));
    Linha(QStringLiteral("Bairro"), edtCodBairro,
          BotaoPesquisa("spdFindBairro", edtCodBairro, [this] { PesquisarBairro(); }), lblNomeBairro);
}

TfrmCadCEPs::~TfrmCadCEPs() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    DSRegioes.SetDataSet(nullptr);
    DSTipos.SetDataSet(nullptr);
    delete FCEPs;
    delete FRegioes;
}

void TfrmCadCEPs::FormCreate() {
    FCEPs = new TCEPS(nullptr, Contexto(FSessao));
    SetBizObj(FCEPs);
    FCEPs->FindByKey(QVariant());
    FRegioes = new TRegioes(nullptr, Contexto(FSessao));
    FRegioes->FindAll(QString(), -1);
    FRegioes->GetDataSet().SetIndexFieldNames(QStringLiteral("ANOMEUF"));
    DSRegioes.SetDataSet(&FRegioes->GetDataSet());
    FTipos = TCEPS::TiposLogradouro();
    DSTipos.SetDataSet(FTipos->GetDataSet());
    DSDados.SetDataSet(&FCEPs->GetDataSet());
    TfrmCadLocalidade::FormCreate();
}

// The user types the new code.
void TfrmCadCEPs::Incluir() {
    FCEPs->Insert();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCEPs::Gravar() {
    TDataSet& ds = FCEPs->GetDataSet();
    ds.UpdateRecord();  // the edit being typed in writes its text first
    if (ds.FieldByName(QStringLiteral("ALOGRADOURO")).AsString().trimmed().isEmpty()) Recusar("Logradouro inválido");
    if (ds.FieldByName(QStringLiteral("TIPO_ID")).IsNull()) Recusar("Escolha o tipo de logradouro");
    if (ds.FieldByName(QStringLiteral("AUF")).AsString().trimmed().isEmpty()) Recusar("Escolha a UF");
    if (ds.FieldByName(QStringLiteral("CIDADE_DESCRICAO")).AsString().trimmed().isEmpty())
        Recusar("Código da cidade inválido");
    if (ds.State() == dsInsert) {
        const QString cep = edtCodigo->Text().trimmed();
        if (cep.size() != 8) {
            edtCodigo->setFocus(Qt::OtherFocusReason);
            Recusar("Informe os 8 dígitos do CEP");
        }
        ds.FieldByName(QStringLiteral("ACEP")).SetAsString(cep);
    }
    TCidades::ValidarMunicipio(FCEPs->GetCodMunicipio(), quint8(TUFs::CodigoIBGE(FCEPs->GetUF().trimmed())));
    TfrmCadLocalidade::Gravar();
    edtCodigo->SetText(ds.FieldByName(QStringLiteral("ACEP")).AsString());
}

void TfrmCadCEPs::Pesquisar() {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireito(QStringLiteral("CEPS"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCEP::Pesquisar(dados)) return;
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(dados->GetString(QStringLiteral("cep")));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    edtDescricao->setFocus(Qt::OtherFocusReason);  // leaving the code loads the postal code
}

void TfrmCadCEPs::PesquisarCidade() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCidades::Pesquisar(dados)) return;
    EditarRegistro().FieldByName(QStringLiteral("CIDADE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadCEPs::PesquisarBairro() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaBairro::Pesquisar(dados)) return;
    EditarRegistro().FieldByName(QStringLiteral("BAIRRO_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

// The names beside the ids follow them; an id of no row gives an empty name.
void TfrmCadCEPs::DSDadosDataChange(TField* Field) {
    if (!Field) return;
    TDataSet& ds = *DadosVinculados();
    const QString nome = Field->FieldName().toUpper();
    if (nome == u"BAIRRO_ID") {
        TBairros bairros(nullptr, Contexto(FSessao));
        const bool achou = !Field->IsNull() && bairros.FindByKey(Field->AsInteger());
        ds.FieldByName(QStringLiteral("BAIRRO_DESCRICAO"))
            .SetValue(achou ? bairros.FieldByName(QStringLiteral("BAIRRO_DESCRICAO")).Value() : QVariant());
    } else if (nome == u"CIDADE_ID") {
        TCidades cidades(nullptr, Contexto(FSessao));
        const bool achou = !Field->IsNull() && cidades.FindByKey(Field->AsInteger());
        for (const char* campo : {"CIDADE_DESCRICAO", "CIDADE_COD_IBGE"})
            ds.FieldByName(QLatin1String(campo))
                .SetValue(achou ? cidades.FieldByName(QLatin1String(campo)).Value() : QVariant());
    }
}

// ---- TfrmCadBairros -----------------------------------------------------------------------------------------------

TfrmCadBairros::TfrmCadBairros(QWidget* Owner) : TfrmCadLocalidade(Owner) {
    setObjectName(QStringLiteral("frmCadBairros"));
    SetCaption(QStringLiteral("Cadastro de Bairros"));
    edtCodigo->SetMaxLength(10);
    edtCodigo->setToolTip(QStringLiteral("Código do bairro (Gerado automaticamente pelo sistema)"));
    Label2->setText(QStringLiteral("Bairro"));
    edtDescricao->SetDataField(QStringLiteral("BAIRRO_DESCRICAO"));
    edtCodCidade = NovoEdit("edtCodCidade", "CIDADE_COD_IBGE", 80, true);
    edtCodCidade->SetMaxLength(7);
    lblNomeCidade = new TDBText(nullptr, QStringLiteral("lblNomeCidade"));
    lblNomeCidade->SetDataSource(&DSDados);
    lblNomeCidade->SetDataField(QStringLiteral("CIDADE_DESCRICAO"));
    Linha(QString::fromUtf8("Município (IBGE)"), edtCodCidade,
          BotaoPesquisa("spdFindCidade", edtCodCidade, [this] { PesquisarCidade(); }), lblNomeCidade);
}

TfrmCadBairros::~TfrmCadBairros() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FBairros;
}

void TfrmCadBairros::FormCreate() {
    FBairros = new TBairros(nullptr, Contexto(FSessao));
    SetBizObj(FBairros);
    FBairros->FindByKey(QVariant());
    DSDados.SetDataSet(&FBairros->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaBairro::Pesquisar);
    TfrmCadLocalidade::FormCreate();
}

void TfrmCadBairros::Gravar() {
    TDataSet& ds = FBairros->GetDataSet();
    ds.UpdateRecord();  // the edit being typed in writes its text first
    if (ds.FieldByName(QStringLiteral("BAIRRO_DESCRICAO")).AsString().trimmed().isEmpty())
        Recusar("Nome do bairro inválido");
    if (ds.FieldByName(QStringLiteral("CIDADE_COD_IBGE")).AsString().trimmed().isEmpty())
        Recusar("Código da cidade inválido");
    TfrmCadLocalidade::Gravar();
    edtCodigo->SetText(ds.FieldByName(QStringLiteral("BAIRRO_ID")).AsString());
}

void TfrmCadBairros::PesquisarCidade() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCidades::Pesquisar(dados)) return;
    EditarRegistro().FieldByName(QStringLiteral("CIDADE_COD_IBGE")).SetAsString(dados->GetString(QStringLiteral("cod_ibge")));
}

// A code of no city leaves the name empty; the district is still saved.
void TfrmCadBairros::DSDadosDataChange(TField* Field) {
    if (!Field || Field->FieldName().compare(QLatin1String("CIDADE_COD_IBGE"), Qt::CaseInsensitive) != 0) return;
    TCidades cidades(nullptr, Contexto(FSessao));
    const QString codigo = Field->AsString().trimmed();
    const bool achou = !codigo.isEmpty() && cidades.FindByCodIBGE(codigo);
    EditarRegistro()
        .FieldByName(QStringLiteral("CIDADE_DESCRICAO"))
        .SetValue(achou ? cidades.FieldByName(QStringLiteral("CIDADE_DESCRICAO")).Value() : QVariant());
}
