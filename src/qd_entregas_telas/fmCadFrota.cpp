#include "fmCadFrota.h"

#include "fmDlgPesquisaEntregas.h"

#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <frEndereco.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmMotoristas.h>
#include <dmUsuarios.h>
#include <dmVeiculos.h>
#include <dmVeiculos_Tipos.h>
#include <uAppCore.h>
#include <uCadastroEntregadores.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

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

// The search button beside a code box.
TSpeedButton* BotaoPesquisa(QWidget* Pai, const char* Nome, std::function<void()> Acao) {
    auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
    b->SetFlat(true);
    b->setToolTip(QStringLiteral("Pesquisar (F3)"));
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    b->SetGlyph(glifo);
    Ligar(b, &QToolButton::clicked, b, [Acao = std::move(Acao)] { Guard(Acao); });
    return b;
}

// A code box, its search button and the name it shows.
QWidget* ComNome(QWidget* Pai, QWidget* Codigo, QWidget* Botao, QLabel* Nome) {
    auto* w = new QWidget(Pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(Codigo);
    l->addWidget(Botao);
    l->addWidget(Nome, 1);
    return w;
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
    fmeEndereco = new TfmeEndereco(this);
    fmeEndereco->lblTitulo->setText(QStringLiteral("ENDEREÇO"));
    fmeEndereco->lblSubtitulo->clear();
    fmeEndereco->lblUF->setText(QStringLiteral("UF"));
    const std::pair<QWidget*, const char*> colunas[] = {
        {fmeEndereco->edtCEP, "CEP"},       {fmeEndereco->edtEndereco, "ENDERECO"},
        {fmeEndereco->edtNumero, "NUMERO"}, {fmeEndereco->edtBairro, "BAIRRO"},
        {fmeEndereco->lkEditUF, "UF"},      {fmeEndereco->dlcbCidade, "CIDADE"},
        {fmeEndereco->edtCod_Municipio, "COD_MUNICIPIO"}, {fmeEndereco->lkPais, "COD_PAIS"},
        {fmeEndereco->edtPontoReferencia, "PONTO_REFERENCIA"}};
    for (const auto& [editor, coluna] : colunas) {
        if (auto* e = qobject_cast<TDBEdit*>(editor)) e->SetDataField(QLatin1String(coluna));
        if (auto* c = qobject_cast<TDBLookupComboBox*>(editor)) c->SetDataField(QLatin1String(coluna));
    }
    fmeEndereco->SetDataSource(&DSDados);
    fmeEndereco->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) {
        if (!Dados) return;
        TDataSet& d = FMotoristas->GetDataSet();
        if (!EmEdicao(d)) d.Edit();
        FMotoristas->SetCEP(Dados->GetString(QStringLiteral("cep")));
    };
    edtFone = Campo(this, DSDados, "edtFone", "FONE", 140);
    edtCelular = Campo(this, DSDados, "edtCelular", "CELULAR", 140);
    for (TDBEdit* e : {edtFone, edtCelular}) InstalarFiltro(e, &TfrmToolBarForm::FoneKeyPress);
    mmoObservacoes = Memo(this, DSDados, "OBSERVACOES");
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(12, 0, 12, 0);
    v->addWidget(fmeEndereco);
    v->addWidget(Painel(corpo, {{"Fone:", edtFone}, {"Celular:", edtCelular}, {"Observações:", mmoObservacoes}}), 1);
    AdicionarAoCorpo(corpo);
    // The address follows the postal code; the city code follows the city.
    DSDados.OnDataChange = [this](QObject*, TField* F) {
        if (!F || FPreenchendo || !DadosVinculados() || !EmEdicao(*DadosVinculados())) return;
        const QString nome = F->FieldName().toUpper();
        if (nome != u"CEP" && nome != u"CIDADE") return;
        FPreenchendo = true;
        const auto fim = qScopeGuard([this] { FPreenchendo = false; });
        Guard([this, &nome] {
            if (nome == u"CEP")
                uCadastroEntregadores::PreencherEndereco(*DadosVinculados(), uCadastroEntregadores::ColunasMotorista());
            else
                uCadastroEntregadores::CodigoDaCidade(*DadosVinculados(), uCadastroEntregadores::ColunasMotorista());
        });
    };
}

void TfrmCadMotoristas::FormCreate() {
    FMotoristas = CriarObjeto<TMotoristas>(&TfrmDlgPesquisaMotorista::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadMotoristas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == fmeEndereco->edtCEP) {
        Key = 0;
        fmeEndereco->spdFindCEPClick();
        return;
    }
    TfrmCadEntregasBase::FormKeyDown(Key, Shift);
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
    edtPeso->setToolTip(QStringLiteral("Informe a capacidade de carga em M3 do veículo"));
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
    spdCliente = BotaoPesquisa(this, "spdCliente", [this] { PesquisarCliente(); });
    spdTipo = BotaoPesquisa(this, "spdTipo", [this] { PesquisarTipo(); });
    AdicionarAoCorpo(Painel(this, {{"Placa:", edtPlaca},
                                   {"Modelo:", edtModelo},
                                   {"Ano:", edtAno},
                                   {"Cor:", edtCor},
                                   {"Capacidade KG:", edtPeso},
                                   {"Número do Chassi:", edtChassi},
                                   {"Proprietário:", ComNome(this, edtCliente, spdCliente, lblNomeCliente)},
                                   {"Tipo de Veiculo:", ComNome(this, edtTipo, spdTipo, lblDescTipo)},
                                   {"Tipo de Combustivel:", dvcbCombustivel},
                                   {"Observações:", mmoObservacoes}}));
    DSDados.OnDataChange = [this](QObject*, TField*) { AtualizarNomes(); };
    Ligar(edtCliente, &TztCustomEdit::Exit, this, [this] { ClienteSaiu(); });
}

void TfrmCadVeiculos::FormCreate() {
    FVeiculos = CriarObjeto<TVeiculos>(&TfrmDlgPesquisaVeiculos::Pesquisar);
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
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select Count(acodcliente) from cliente where acodcliente = :acodcliente"));
    q->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(cliente.AsInteger());
    q->Open();
    if (q->Fields()[0].AsInteger() > 0) {
        if (Config && Config->GetControlarCredito()) ContaBloqueada(cliente.AsInteger());
        return;
    }
    if (MessageBox(QStringLiteral("Deseja Cadastrar um Novo Cliente?"), QStringLiteral("Confirmação"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES) {
        edtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    IBundlePtr dados;
    if (TfrmDlgCadClienteSimplificado::Cadastrar(dados, QString(), false, false, true) && dados)
        Escolhido(d, "CLIENTE_ID", dados);
}

// The owner's own accounts, then those of the cheque issuers of its
// receivables: a blocked one keeps the focus in the owner box, after telling
// why when the user asks.
void TfrmCadVeiculos::ContaBloqueada(int Cliente) {
    const struct {
        const char* Sql;
        const char* Parametro;
        const char* Titulo;
    } consultas[] = {
        {" select cl.acodcliente, cl.anome, c.id, c.nome, c.bloqueada, c.motivo  from cliente cl left join contas c "
         "on(cl.acodcliente = c.cliente_id)  where cl.acodcliente = :acodcliente ",
         "acodcliente", "Informações sobre o veiculo."},
        {"select cr.emit_chq_id, ce.anome, c.id, c.nome, c.bloqueada, c.motivo  from contasreceber cr  left join "
         "contas c on(cr.emit_chq_id = c.cliente_id)  left join cliente ce on(cr.emit_chq_id = ce.acodcliente)  left "
         "join cliente cl on(cr.cliente_id = cl.acodcliente)  where cr.cliente_id = :cliente_id  group by "
         "cr.emit_chq_id, ce.anome, c.id, c.nome, c.bloqueada, c.motivo ",
         "cliente_id", "Informações sobre o cliente."},
    };
    for (const auto& c : consultas) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QString::fromUtf8(c.Sql));
        q->ParamByName(QLatin1String(c.Parametro)).SetAsInteger(Cliente);
        for (q->Open(); !q->Eof(); q->Next()) {
            if (q->FieldByName(QStringLiteral("bloqueada")).AsString().trimmed() != u"T") continue;
            edtCliente->setFocus(Qt::OtherFocusReason);
            if (MessageBox(QStringLiteral("Cliente com restrição !, Deseja ver os detalhes ?"),
                           QString::fromUtf8(c.Titulo), MB_YESNO | MB_ICONQUESTION) == IDYES)
                MostrarAviso(QStringLiteral("Conta: ") + q->FieldByName(QStringLiteral("nome")).AsString() +
                             QStringLiteral(" / ") + q->FieldByName(QStringLiteral("anome")).AsString() +
                             QStringLiteral(" bloqueada!") + QStringLiteral("\r\n") + QStringLiteral("Motivo: ") +
                             q->FieldByName(QStringLiteral("motivo")).AsString());
            Abort();
        }
    }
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

void TfrmCadVeiculos::Pesquisar() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVeiculos::Pesquisar(dados) || !dados) return;
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    // Back from the dialog the code box may never see its exit: the chosen
    // vehicle is loaded here.
    FVeiculos->FindByKey(dados->GetInteger(QStringLiteral("codigo")));
    edtPlaca->SetText(dados->GetString(QStringLiteral("placa")));
    edtAno->SetText(dados->GetString(QStringLiteral("ano")));
    edtPlaca->setFocus(Qt::OtherFocusReason);
}

void TfrmCadVeiculos::Incluir() {
    TfrmCadEntregasBase::Incluir();
    edtPlaca->setFocus(Qt::OtherFocusReason);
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
    setWindowState(windowState() | Qt::WindowMaximized);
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
    spdFabricante = BotaoPesquisa(this, "spdFabricante", [this] { PesquisarFabricante(); });
    AdicionarAoCorpo(Painel(this, {{"Fabricante:", ComNome(this, edtFabricante, spdFabricante, lblNomeFabricante)},
                                   {"Outras características:", mmoObservacoes}}));
    DSDados.OnDataChange = [this](QObject*, TField*) { AtualizarFabricante(); };
}

void TfrmCadVeiculos_Tipos::FormCreate() {
    FTipos = CriarObjeto<TVeiculos_Tipos>(&TfrmDlgPesquisaVeiculos_Tipos::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadVeiculos_Tipos::AtualizarFabricante() {
    TDataSet* d = DadosVinculados();
    if (!d || !d->Active()) return;
    lblNomeFabricante->setText(Nome("select arazaosocial from fornecedor where acodfornecedor = :c",
                                    d->FieldByName(QStringLiteral("FABRICANTE_ID")).Value(),
                                    QStringLiteral("FABRICANTE NÃO CADASTRADO")));
}

void TfrmCadVeiculos_Tipos::Pesquisar() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVeiculos_Tipos::Pesquisar(dados) || !dados) return;
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    FTipos->FindByKey(dados->GetInteger(QStringLiteral("codigo")));  // as for the vehicles
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmCadVeiculos_Tipos::edtCodigoExit() {
    if (IncluindoRegistro() || FTipos->FindByKey(edtCodigo->Text())) return;
    MostrarAviso(QStringLiteral("Veículo não cadastrado"));
    Abort();  // the code keeps the focus
}

void TfrmCadVeiculos_Tipos::PesquisarFabricante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, Format(QStringLiteral("%s=True;"), {QStringLiteral("ExibirFabricantes")}),
                                                false) ||
        !dados)
        return;
    FTipos->SetFabricanteId(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadVeiculos_Tipos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtFabricante) {
        Key = 0;
        PesquisarFabricante();
        return;
    }
    TfrmCadEntregasBase::FormKeyDown(Key, Shift);
}

bool TfrmCadVeiculos_Tipos::IrParaRegistro(int Id) {
    if (Id == -1 || !FTipos->FindByKey(Id)) return false;
    edtCodigo->SetText(QString::number(FTipos->GetId()));
    return true;
}

bool TfrmCadVeiculos_Tipos::event(QEvent* Evento) {
    if (Evento->type() != TEventoIrParaRegistro::Tipo) return TfrmCadEntregasBase::event(Evento);
    auto* pedido = static_cast<TEventoIrParaRegistro*>(Evento);
    pedido->Encontrado = IrParaRegistro(pedido->Id);
    return true;
}

void TfrmCadVeiculos_Tipos::Gravar() { GravarObjeto(*FTipos, [this] { return FTipos->GetId(); }); }

void TfrmCadVeiculos_Tipos::Excluir() {
    if (!Confirmar(QStringLiteral("Confirma  exclusão do veículo?"), QStringLiteral("Exclusão"))) return;
    ExcluirObjeto(*FTipos);
    LimparCodigo();
}
