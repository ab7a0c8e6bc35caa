#include "fmCadFrota.h"

#include "fmDlgPesquisaEntregas.h"

#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgPesquisaCliente.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmMotoristas.h>
#include <dmUsuarios.h>
#include <dmVeiculos.h>
#include <dmVeiculos_Tipos.h>
#include <uAppCore.h>
#include <uCadastroEntregadores.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

namespace fmCadFrota_impl {

TDBEdit* Campo(QWidget* Pai, TDataSource& Fonte, const char* Nome, const char* Coluna, int Largura) {
    auto* e = new TDBEdit(Pai, QLatin1String(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QLatin1String(Coluna));
    if (Largura) e->setFixedWidth(Largura);
    return e;
}

TDBMemo* Memo(QWidget* Pai, TDataSource& Fonte, const char* Coluna) {
    auto* m = new TDBMemo(Pai, QStringLiteral("mmoObservacoes"));
    m->SetDataSource(&Fonte);
    m->SetDataField(QLatin1String(Coluna));
    m->setMaximumHeight(70);
    return m;
}

// Label-and-field pairs laid two by two on a grid under the code and description.
QWidget* Painel(QWidget* Pai, std::initializer_list<std::pair<const char*, QWidget*>> Campos) {
    auto* painel = new QWidget(Pai);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(16, 0, 16, 16);
    int i = 0;
    for (const auto& [texto, campo] : Campos) {
        auto* l = new QLabel(QString::fromUtf8(texto), painel);
        l->setBuddy(campo);
        g->addWidget(l, i, 0, Qt::AlignTop);
        g->addWidget(campo, i, 1);
        ++i;
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(i, 1);
    return painel;
}

// The name of Codigo in Tabela's column, or Ausente; empty for no code.
QString Nome(const char* Sql, const QVariant& Codigo, const QString& Ausente) {
    if (VarIsNull(Codigo) || VarToStr(Codigo).trimmed().isEmpty()) return {};
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QLatin1String(Sql));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(Codigo.toInt());
    q->Open();
    return q->IsEmpty() ? Ausente : q->Fields()[0].AsString().trimmed();
}

}  // namespace fmCadFrota_impl

using namespace fmCadFrota_impl;

// ---- drivers ---------------------------------------------------------------

TfrmCadMotoristas::TfrmCadMotoristas(QWidget* Owner) : TfrmCadEntregasBase(Owner) {
    setObjectName(QStringLiteral("frmCadMotoristas"));
    SetCaption(QStringLiteral("Cadastro de Motoristas"));
    SetChavePrograma(QStringLiteral("MOTORISTAS"));
    SetClientSize(760, 520);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    Label2->setText(QStringLiteral("Nome:"));
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(60);
    edtCEP = Campo(this, DSDados, "edtCEP", "CEP", 100);
    InstalarFiltro(edtCEP, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtEndereco = Campo(this, DSDados, "edtEndereco", "ENDERECO", 0);
    edtNumero = Campo(this, DSDados, "edtNumero", "NUMERO", 80);
    edtBairro = Campo(this, DSDados, "edtBairro", "BAIRRO", 0);
    edtCidade = Campo(this, DSDados, "edtCidade", "CIDADE", 0);
    edtUF = Campo(this, DSDados, "edtUF", "UF", 40);
    edtCodMunicipio = Campo(this, DSDados, "edtCodMunicipio", "COD_MUNICIPIO", 90);
    edtFone = Campo(this, DSDados, "edtFone", "FONE", 140);
    edtCelular = Campo(this, DSDados, "edtCelular", "CELULAR", 140);
    for (TDBEdit* e : {edtFone, edtCelular}) InstalarFiltro(e, &TfrmToolBarForm::FoneKeyPress);
    mmoObservacoes = Memo(this, DSDados, "OBSERVACOES");
    AdicionarAoCorpo(Painel(this, {{"CEP:", edtCEP},
                                   {"Endereço:", edtEndereco},
                                   {"Número:", edtNumero},
                                   {"Bairro:", edtBairro},
                                   {"Cidade:", edtCidade},
                                   {"UF:", edtUF},
                                   {"Cód. Município:", edtCodMunicipio},
                                   {"Fone:", edtFone},
                                   {"Celular:", edtCelular},
                                   {"Observações:", mmoObservacoes}}));
    DSDados.OnDataChange = [this](QObject*, TField* F) {
        if (!F || FPreenchendo || F->FieldName().compare(QStringLiteral("CEP"), Qt::CaseInsensitive) != 0) return;
        if (!DadosVinculados() || !EmEdicao(*DadosVinculados())) return;
        FPreenchendo = true;
        const auto fim = qScopeGuard([this] { FPreenchendo = false; });
        Guard([this] {
            uCadastroEntregadores::PreencherEndereco(*DadosVinculados(), uCadastroEntregadores::ColunasMotorista());
        });
    };
}

TfrmCadMotoristas::~TfrmCadMotoristas() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmCadMotoristas::FormCreate() {
    FMotoristas = new TMotoristas(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FMotoristas);
    FMotoristas->FindByKey(-1);
    SetPesquisa(&TfrmDlgPesquisaMotorista::Pesquisar);
    DSDados.SetDataSet(&FMotoristas->GetDataSet());
    TfrmCad2Flds::FormCreate();
}

void TfrmCadMotoristas::Pesquisar() {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadMotoristas::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (FMotoristas->FindByKey(edtCodigo->Text())) return;
    throw uAppCore::ERecNotFoundError(QStringLiteral("Registro não encontrado"));
}

void TfrmCadMotoristas::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    TfrmCad2Flds::Incluir();
}

void TfrmCadMotoristas::Gravar() {
    if (FMotoristas->GetDataSet().State() == dsEdit) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    GravarObjeto(*FMotoristas, [this] { return FMotoristas->GetCodigo(); });
}

void TfrmCadMotoristas::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    TfrmCad2Flds::Excluir();
}

// ---- vehicles --------------------------------------------------------------

TfrmCadVeiculos::TfrmCadVeiculos(QWidget* Owner) : TfrmCadEntregasBase(Owner) {
    setObjectName(QStringLiteral("frmCadVeiculos"));
    SetCaption(QStringLiteral("Cadastro de Veiculos"));
    SetChavePrograma(QStringLiteral("S_CAD_VEICULO"));
    SetClientSize(760, 560);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    Label2->setText(QStringLiteral("Descrição do Veiculo"));
    edtDescricao->SetDataField(QStringLiteral("DESCR_VEICULO"));
    edtDescricao->SetMaxLength(30);
    edtPlaca = Campo(this, DSDados, "edtPlaca", "PLACA", 100);
    edtPlaca->SetMaxLength(7);
    InstalarFiltro(edtPlaca, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtModelo = Campo(this, DSDados, "edtModelo", "MODELO", 0);
    edtAno = Campo(this, DSDados, "edtAno", "ANO", 100);
    InstalarFiltro(edtAno, &TfrmToolBarForm::DataKeyPress);
    edtCor = Campo(this, DSDados, "edtCor", "COR", 200);
    edtPeso = Campo(this, DSDados, "edtPeso", "PESO_SUPORTADO", 100);
    edtPeso->setToolTip(QStringLiteral("Informe a capacidade de carga em KG do veículo"));
    InstalarFiltro(edtPeso, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtChassi = Campo(this, DSDados, "edtChassi", "NUM_CHASSI", 220);
    edtCliente = Campo(this, DSDados, "edtCliente", "CLIENTE_ID", 90);
    InstalarFiltro(edtCliente, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    edtTipo = Campo(this, DSDados, "edtTipo", "TIPO_ID", 90);
    InstalarFiltro(edtTipo, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lblDescTipo = new QLabel(this);
    lblDescTipo->setObjectName(QStringLiteral("lblDescTipo"));
    dvcbCombustivel = new TztDbValueCombobox(this, QStringLiteral("dvcbCombustivel"));
    dvcbCombustivel->SetStyle(csDropDownList);
    dvcbCombustivel->SetItems({QStringLiteral("Alcool"), QStringLiteral("Gasolina"), QStringLiteral("Diesel"),
                               QStringLiteral("GNV"), QStringLiteral("Total Flex"), QStringLiteral("Outro")});
    dvcbCombustivel->SetValues({QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("D"), QStringLiteral("N"),
                                QStringLiteral("T"), QStringLiteral("O")});
    dvcbCombustivel->SetDataSource(&DSDados);
    dvcbCombustivel->SetDataField(QStringLiteral("TIPO_COMBUSTIVEL"));
    mmoObservacoes = Memo(this, DSDados, "OBSERVACOES");
    const auto comNome = [this](QWidget* Codigo, QLabel* Nome) {
        auto* w = new QWidget(this);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Codigo);
        l->addWidget(Nome, 1);
        return w;
    };
    AdicionarAoCorpo(Painel(this, {{"Placa:", edtPlaca},
                                   {"Modelo:", edtModelo},
                                   {"Ano:", edtAno},
                                   {"Cor:", edtCor},
                                   {"Capacidade KG:", edtPeso},
                                   {"Número do Chassi:", edtChassi},
                                   {"Proprietário:", comNome(edtCliente, lblNomeCliente)},
                                   {"Tipo de Veiculo:", comNome(edtTipo, lblDescTipo)},
                                   {"Tipo de Combustivel:", dvcbCombustivel},
                                   {"Observações:", mmoObservacoes}}));
    DSDados.OnDataChange = [this](QObject*, TField*) { AtualizarNomes(); };
    Ligar(edtCliente, &TztCustomEdit::Exit, this, [this] { ClienteSaiu(); });
}

TfrmCadVeiculos::~TfrmCadVeiculos() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmCadVeiculos::FormCreate() {
    FVeiculos = new TVeiculos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FVeiculos);
    FVeiculos->FindByKey(-1);
    SetPesquisa(&TfrmDlgPesquisaVeiculos::Pesquisar);
    DSDados.SetDataSet(&FVeiculos->GetDataSet());
    TfrmCad2Flds::FormCreate();
}

void TfrmCadVeiculos::AtualizarNomes() {
    TDataSet* d = DadosVinculados();
    if (!d || !d->Active()) return;
    lblNomeCliente->setText(Nome("select anome from cliente where acodcliente = :c",
                                 d->FieldByName(QStringLiteral("CLIENTE_ID")).Value(),
                                 QStringLiteral("CLIENTE NÃO CADASTRADO")));
    lblDescTipo->setText(Nome("select adescricao from veiculos_tipos where id = :c",
                              d->FieldByName(QStringLiteral("TIPO_ID")).Value(),
                              QStringLiteral("TIPO DE VEÍCULO NÃO CADASTRADO")));
}

namespace fmCadFrota_impl {

void Escolhido(TDataSet& D, const char* Coluna, const IBundlePtr& Dados) {
    if (!EmEdicao(D)) D.Edit();
    D.FieldByName(QLatin1String(Coluna)).SetAsInteger(Dados->GetInteger(QStringLiteral("codigo")));
}

}  // namespace fmCadFrota_impl

void TfrmCadVeiculos::PesquisarCliente() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaCliente::Pesquisar(dados) && dados) Escolhido(FVeiculos->GetDataSet(), "CLIENTE_ID", dados);
}

void TfrmCadVeiculos::ClienteSaiu() {
    TDataSet& d = FVeiculos->GetDataSet();
    TField& cliente = d.FieldByName(QStringLiteral("CLIENTE_ID"));
    if (!EmEdicao(d) || cliente.IsNull()) return;
    if (!Nome("select anome from cliente where acodcliente = :c", cliente.Value(), QString()).isEmpty()) return;
    if (MessageBox(QStringLiteral("Deseja Cadastrar um Novo Cliente?"), QStringLiteral("Confirmação"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES) {
        edtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    IBundlePtr dados;
    if (TfrmDlgCadClienteSimplificado::Cadastrar(dados, QString(), false, false, true) && dados)
        Escolhido(d, "CLIENTE_ID", dados);
}

void TfrmCadVeiculos::PesquisarTipo() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaVeiculos_Tipos::Pesquisar(dados) && dados) Escolhido(FVeiculos->GetDataSet(), "TIPO_ID", dados);
}

void TfrmCadVeiculos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && (ActiveControl() == edtCliente || ActiveControl() == edtTipo)) {
        ActiveControl() == edtCliente ? PesquisarCliente() : PesquisarTipo();
        Key = 0;
        return;
    }
    TfrmCadEntregasBase::FormKeyDown(Key, Shift);
}

void TfrmCadVeiculos::Gravar() { GravarObjeto(*FVeiculos, [this] { return FVeiculos->GetId(); }); }

void TfrmCadVeiculos::Excluir() {
    if (!Confirmar(QStringLiteral("Confirma  exclusão do Registro?"), QStringLiteral("Exclusão"))) return;
    ExcluirObjeto(*FVeiculos);
    LimparCodigo();
}

// ---- vehicle types ---------------------------------------------------------

TfrmCadVeiculos_Tipos::TfrmCadVeiculos_Tipos(QWidget* Owner) : TfrmCadEntregasBase(Owner) {
    setObjectName(QStringLiteral("frmCadVeiculos_Tipos"));
    SetCaption(QStringLiteral("Cadastro de Tipos de Veiculos"));
    SetChavePrograma(QStringLiteral("VEIC_TIPOS"));
    SetClientSize(720, 420);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    Label2->setText(QStringLiteral("Descrição:"));
    edtDescricao->SetDataField(QStringLiteral("ADESCRICAO"));
    edtDescricao->SetMaxLength(100);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtFabricante = Campo(this, DSDados, "edtFabricante", "FABRICANTE_ID", 90);
    InstalarFiltro(edtFabricante, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lblNomeFabricante = new QLabel(this);
    lblNomeFabricante->setObjectName(QStringLiteral("lblNomeFabricante"));
    mmoObservacoes = Memo(this, DSDados, "OBSERVACOES");
    auto* fabricante = new QWidget(this);
    auto* l = new QHBoxLayout(fabricante);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edtFabricante);
    l->addWidget(lblNomeFabricante, 1);
    AdicionarAoCorpo(Painel(this, {{"Fabricante:", fabricante}, {"Outras características:", mmoObservacoes}}));
    DSDados.OnDataChange = [this](QObject*, TField*) { AtualizarFabricante(); };
}

TfrmCadVeiculos_Tipos::~TfrmCadVeiculos_Tipos() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmCadVeiculos_Tipos::FormCreate() {
    FTipos = new TVeiculos_Tipos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FTipos);
    FTipos->FindByKey(-1);
    SetPesquisa(&TfrmDlgPesquisaVeiculos_Tipos::Pesquisar);
    DSDados.SetDataSet(&FTipos->GetDataSet());
    TfrmCad2Flds::FormCreate();
}

void TfrmCadVeiculos_Tipos::AtualizarFabricante() {
    TDataSet* d = DadosVinculados();
    if (!d || !d->Active()) return;
    lblNomeFabricante->setText(Nome("select arazaosocial from fornecedor where acodfornecedor = :c",
                                    d->FieldByName(QStringLiteral("FABRICANTE_ID")).Value(),
                                    QStringLiteral("FABRICANTE NÃO CADASTRADO")));
}

void TfrmCadVeiculos_Tipos::Gravar() { GravarObjeto(*FTipos, [this] { return FTipos->GetId(); }); }

void TfrmCadVeiculos_Tipos::Excluir() {
    if (!Confirmar(QStringLiteral("Confirma  exclusão do veículo?"), QStringLiteral("Exclusão"))) return;
    ExcluirObjeto(*FTipos);
    LimparCodigo();
}
