#include "dmDespesas.h"

#include <Currency.h>
#include <DateUtils.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmEmpresas.h>
#include <dmFeriados.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>

#include <Math.h>

#include <QScopeGuard>

#include <cmath>

namespace dmDespesas_impl {

// Money is exact: a thousandth of a real, without the binary around it.
constexpr Currency ToleranciaDinheiro = Currency::FromUnits(10);

struct TRotulo {
    const char* Campo;
    const char* Texto;
};
const TRotulo RotulosDespesa[] = {
    {"ID", "Id"},
    {"NUMERO", "Número"},
    {"FORNECEDOR_ID", "Cód. Fornecedor"},
    {"NOME_FORNECEDOR", "Nome Fornecedor"},
    {"ACODEMPRESA", "Cód. Empresa"},
    {"DESCRICAO", "Descrição"},
    {"OBSERVACOES", "Observações"},
    {"NUM_DOC", "No. Documento"},
    {"VALOR", "Valor"},
    {"CATEGORIA_ID", "Cód. Categoria"},
    {"CENTRO_CUSTO_ID", "Id Centro de Custo"},
    {"DT_COMPETENCIA", "Data Competência"},
    {"DH_MOV", "Data Movimento"},
    {"DH_LANC", "Data Lançamento"},
    {"MES", "Mês"},
    {"ANO", "Ano"},
    {"DESCR_CATEGORIA", "Categoria"},
    {"DESCR_CENTRO_CUSTOS", "Centro de Custo"},
    {"COD_CENTRO_CUSTOS", "Cód. Centro de Custo"},
};
const TRotulo RotulosPgto[] = {{"ID", "Id"}, {"PGTO_ID", "Código"}, {"DESCR_PAGAMENTO", "Descrição"}, {"VALOR", "Valor"}};
const TRotulo RotulosCheque[] = {{"DIAS", "Dias"},
                                 {"DOCUMENTO", "No. Documento"},
                                 {"DESDOBRAMENTO", "Desdobramento"},
                                 {"DT_EMISSAO", "Data Emissão"},
                                 {"DT_VENCTO", "Data Vencimento"},
                                 {"VALOR", "Valor"}};

template <size_t N>
void Rotular(TDataSet& D, const TRotulo (&Rotulos)[N]) {
    for (const auto& r : Rotulos)
        if (TField* f = D.FindField(QString::fromLatin1(r.Campo))) f->SetDisplayLabel(QString::fromUtf8(r.Texto));
}

void Formatar(TDataSet& D, const char* Campo, const char* Formato) {
    if (TField* f = D.FindField(QString::fromLatin1(Campo))) f->SetDisplayFormat(QString::fromLatin1(Formato));
}

// The value of the money and the field rules every level shares.
void RegrasComuns(TDataSet& D) {
    for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
    for (const char* c : {"ID", "DESPESA_ID"})
        if (TField* f = D.FindField(QString::fromLatin1(c))) f->SetVisible(false);
    if (TField* v = D.FindField(QStringLiteral("VALOR"))) {
        v->OnValidate = TValidadorCampos::ValidarValor;
        v->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    }
}

QString Texto(const QVariant& Valor) { return VarIsNull(Valor) || VarIsClear(Valor) ? QString() : VarToStr(Valor).trimmed(); }
bool Vazio(const QVariant& Valor) { return Texto(Valor).isEmpty(); }
int Usuario() { return UsuarioLogado ? VarToStr(UsuarioLogado->GetCodigo()).toInt() : 0; }
QVariant Atual(TField& Campo) { return Campo.Value(); }
QString Data(const QVariant& Valor) {
    return Vazio(Valor) ? QString() : DateToStr(Valor.value<TDateTime>());
}
QString DataHora(const QVariant& Valor) {
    return Vazio(Valor) ? QString() : DateTimeToStr(Valor.value<TDateTime>());
}
bool MudouValor(TField& Campo) {
    const QVariant novo = Campo.NewValue();
    if (VarIsClear(novo)) return false;
    const QVariant antigo = Campo.OldValue();
    if (Vazio(novo) || Vazio(antigo)) return Vazio(novo) != Vazio(antigo);
    return std::fabs(VarToFloat(novo) - VarToFloat(antigo)) > 0.00005;
}
bool MudouData(TField& Campo) {
    const QVariant novo = Campo.NewValue();
    if (VarIsClear(novo)) return false;
    const QVariant antigo = Campo.OldValue();
    if (Vazio(novo) || Vazio(antigo)) return Vazio(novo) != Vazio(antigo);
    return std::fabs(double(novo.value<TDateTime>()) - double(antigo.value<TDateTime>())) > 1.0 / 86400.0;
}
TDateTime PrimeiroDia(int Ano, int Mes) { return EncodeDate(Word(Ano), Word(Mes), 1); }

void DefinirInteiro(TField& Campo, int Valor) {
    if (Campo.IsNull() || Campo.AsInteger() != Valor) Campo.SetAsInteger(Valor);
}

}  // namespace dmDespesas_impl

using namespace dmDespesas_impl;

// Joined and computed columns of each level are shown, never written.
TDespesas::TDespesas(QObject* Owner, TDBContext Ctx)
    : TDocumentoBizObj(Owner, Ctx, QStringLiteral("DESPESAS"), upWhereChanged, {QStringLiteral("ID")},
                       {QStringLiteral("DESPESA_ID"), QStringLiteral("DESCR_CATEGORIA"),
                        QStringLiteral("COD_CENTRO_CUSTOS"), QStringLiteral("DESCR_CENTRO_CUSTOS"),
                        QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("NOME_FORNECEDOR")}),
      qryPgtos(AdicionarDetalhe(
          QStringLiteral("qryPgtos"), QStringLiteral("DESPESAS_PGTOS"),
          QStringLiteral("select p.*, fp.descricao descr_pagamento from despesas_pgtos p left join formas_pgto fp on "
                         "(p.pgto_id = fp.codigo) where p.despesa_id = :despesa_id order by p.id"),
          QStringLiteral("despesa_id"), {QStringLiteral("ID")}, {QStringLiteral("DESCR_PAGAMENTO")})),
      // The bank is no column of the instalment: it travels to the title.
      qryCheques(AdicionarDetalhe(
          QStringLiteral("qryCheques"), QStringLiteral("DESPESAS_CHEQUES"),
          QStringLiteral("select dc.*, cast('001' as varchar(5)) banco, d.categoria_id, cp.status, cp.fornecedor_id, "
                         "f.arazaosocial "
                         "from despesas_cheques dc inner join despesas d on (d.id = dc.despesa_id) left join "
                         "contaspagar cp on (cp.id = dc.contas_pagar_id) left join fornecedor f on "
                         "(f.acodfornecedor = cp.fornecedor_id) "
                         "where dc.despesa_id = :despesa_id order by dc.dt_vencto, dc.id"),
          QStringLiteral("despesa_id"), {QStringLiteral("ID")},
          {QStringLiteral("BANCO"), QStringLiteral("CATEGORIA_ID"), QStringLiteral("STATUS"),
           QStringLiteral("FORNECEDOR_ID"), QStringLiteral("ARAZAOSOCIAL")})) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryPgtos.setObjectName(QStringLiteral("qryPgtos"));
    qryCheques.setObjectName(QStringLiteral("qryCheques"));
    qryDados.Campos = QStringLiteral(
        "d.*, d.id despesa_id, c.adescricao descr_categoria, cc.codigo cod_centro_custos, "
        "cc.descricao descr_centro_custos, extract(year from dt_competencia) ano, "
        "extract(month from dt_competencia) mes, f.arazaosocial nome_fornecedor");
    qryDados.Tabelas = QStringLiteral(
        "despesas d left join categoria c on (d.categoria_id = c.acodcategoria) left join centro_custos cc on "
        "(d.centro_custo_id = cc.id) left join fornecedor f on (d.fornecedor_id = f.acodfornecedor)");

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    // The title goes after its instalment.
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind Kind) {
        if (&SourceDS != &qryCheques || Kind != ukDelete) return;
        const QVariant titulo = DeltaDS.FieldByName(QStringLiteral("CONTAS_PAGAR_ID")).OldValue();
        if (Vazio(titulo)) return;
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("delete from contaspagar where id = :id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(VarToStr(titulo).toInt());
        q->Execute();
    };
}

TDespesas::~TDespesas() = default;

// Numbers run per company, so the number alone could name another
// company's expense too.
bool TDespesas::FindByKey(const QVariant& Key) {
    bool numero = false;
    const int n = Vazio(Key) ? 0 : Texto(Key).toInt(&numero);
    if (!numero) return AbrirComCondicoes({QStringLiteral("d.numero is null")});
    return AbrirComCondicoes({QStringLiteral("d.numero = :numero"), QStringLiteral("d.acodempresa = :acodempresa")},
                             {{QStringLiteral("numero"), n}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TDespesas::FindAll(const QString& Ordem, int) { return AbrirTodos(Ordem); }

bool TDespesas::CheckExist(const QVariant& Key) {
    bool numero = false;
    const int n = Texto(Key).toInt(&numero);
    return numero && ExisteChave(QStringLiteral("despesas"), QStringLiteral("numero"), n);
}

int TDespesas::GetCategoriaID() { return cdsDados.FieldByName(QStringLiteral("CATEGORIA_ID")).AsInteger(); }
int TDespesas::GetCentroCustoID() { return cdsDados.FieldByName(QStringLiteral("CENTRO_CUSTO_ID")).AsInteger(); }
int TDespesas::GetMes() { return cdsDados.FieldByName(QStringLiteral("MES")).AsInteger(); }
int TDespesas::GetAno() { return cdsDados.FieldByName(QStringLiteral("ANO")).AsInteger(); }
Currency TDespesas::GetValor() { return cdsDados.FieldByName(QStringLiteral("VALOR")).AsCurrency(); }
QVariant TDespesas::GetContaID() { return cdsDados.FieldByName(QStringLiteral("CONTA_ID")).Value(); }
QVariant TDespesas::GetFornecedorID() { return cdsDados.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value(); }
void TDespesas::SetCategoriaID(int Valor) { cdsDados.FieldByName(QStringLiteral("CATEGORIA_ID")).SetAsInteger(Valor); }
void TDespesas::SetCodCentroCustos(int Codigo) {
    cdsDados.FieldByName(QStringLiteral("COD_CENTRO_CUSTOS")).SetAsInteger(Codigo);
}
void TDespesas::SetMes(int Valor) { cdsDados.FieldByName(QStringLiteral("MES")).SetAsInteger(Valor); }
void TDespesas::SetAno(int Valor) { cdsDados.FieldByName(QStringLiteral("ANO")).SetAsInteger(Valor); }
void TDespesas::SetContaID(const QVariant& Valor) { cdsDados.FieldByName(QStringLiteral("CONTA_ID")).SetValue(Valor); }
void TDespesas::SetFornecedorID(const QVariant& Valor) {
    cdsDados.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetValue(Valor);
}

void TDespesas::DefinirCompetencia(TDateTime Mes) {
    Word a, m, d;
    DecodeDate(Mes, a, m, d);
    DefinirInteiro(cdsDados.FieldByName(QStringLiteral("MES")), m);
    DefinirInteiro(cdsDados.FieldByName(QStringLiteral("ANO")), a);
}

void TDespesas::AnoSeguinte() {
    if (!EmEdicao(cdsDados)) cdsDados.Edit();
    if (GetAno() <= 0)
        DefinirCompetencia(Date());
    else
        SetAno(GetAno() + 1);
}

void TDespesas::AnoAnterior() {
    if (GetAno() <= 0)
        DefinirCompetencia(Date());
    else
        SetAno(GetAno() - 1);
}

void TDespesas::MesSeguinte() {
    if (GetMes() <= 0 || GetAno() <= 0)
        DefinirCompetencia(Date());
    else
        DefinirCompetencia(IncMonth(PrimeiroDia(GetAno(), GetMes()), 1));
}

void TDespesas::MesAnterior() {
    if (GetMes() <= 0 || GetAno() <= 0)
        DefinirCompetencia(Date());
    else
        DefinirCompetencia(IncMonth(PrimeiroDia(GetAno(), GetMes()), -1));
}

void TDespesas::ValidarMes(TField& Sender) {
    if (Sender.IsNull() || Texto(Sender.Value()).isEmpty())
        throw uAppCore::EValidationError(Format(QStringLiteral("Campo requerido: (%s)"), {Sender.DisplayLabel()}));
    const int mes = Sender.AsInteger();
    if (mes < 1 || mes > 12)
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Informe um valor de 01 à 12 neste campo (%s)"), {Sender.DisplayLabel()}));
}

void TDespesas::ValidarAno(TField& Sender) {
    if (Sender.IsNull() || Texto(Sender.Value()).isEmpty())
        throw uAppCore::EValidationError(Format(QStringLiteral("Campo requerido: (%s)"), {Sender.DisplayLabel()}));
    Word a, m, d;
    DecodeDate(Date(), a, m, d);
    const int ano = Sender.AsInteger();
    if (ano < a - 10 || ano > a + 10)
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Informe um valor válido neste campo (%s)"), {Sender.DisplayLabel()}));
}

void TDespesas::VerificarDocumentoCP(const QVariant& FornecedorID, const QString& Documento,
                                     const QString& Desdobramento) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from contaspagar where fornecedor_id = :fornecedor_id and "
                                       "documento = :documento and desdobramento = :desdobramento"));
    q->ParamByName(QStringLiteral("fornecedor_id")).SetValue(FornecedorID);
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("desdobramento")).SetAsString(Desdobramento);
    q->Open();
    if (q->Fields()[0].AsInteger() > 0)
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Já existe um documento de contas a pagar cadastrado para esse fornecedor: "
                                     "\r\nNo Doc.: %s/%s \r\nVerifique e tente novamente."),
                   {Documento, Desdobramento}));
}

int TDespesas::ProximoIdLocal(TClientDataSet& DataSet) {
    TClientDataSet copia;
    copia.CloneCursor(DataSet, true);
    copia.SetIndexFieldNames(QStringLiteral("ID"));
    if (copia.IsEmpty()) return 1;
    copia.Last();
    return copia.FieldByName(QStringLiteral("ID")).AsInteger() + 1;
}

void TDespesas::cdsDadosAfterOpen(TDataSet& DataSet) {
    FExcluindo = false;
    RegrasComuns(DataSet);
    Rotular(DataSet, RotulosDespesa);
    for (const char* c : {"CATEGORIA_ID", "CENTRO_CUSTO_ID", "COD_CENTRO_CUSTOS"})
        DataSet.FieldByName(QString::fromLatin1(c)).OnValidate = TValidadorCampos::ValidarNumerico;
    DataSet.FieldByName(QStringLiteral("MES")).OnValidate = &TDespesas::ValidarMes;
    DataSet.FieldByName(QStringLiteral("ANO")).OnValidate = &TDespesas::ValidarAno;
    Formatar(DataSet, "NUMERO", "0000000000");
    Formatar(DataSet, "CATEGORIA_ID", "00000");
    Formatar(DataSet, "FORNECEDOR_ID", "000000");
    Formatar(DataSet, "COD_CENTRO_CUSTOS", "000000");
    Formatar(DataSet, "DH_MOV", "dd/mm/yyyy");
    Formatar(DataSet, "DT_COMPETENCIA", "mm/yyyy");
    DataSet.FieldByName(QStringLiteral("CATEGORIA_ID")).OnChange = [this](TField&) { BuscarCategoria(); };
    DataSet.FieldByName(QStringLiteral("FORNECEDOR_ID")).OnChange = [this](TField&) { BuscarFornecedor(); };
    DataSet.FieldByName(QStringLiteral("COD_CENTRO_CUSTOS")).OnChange = [this](TField&) { BuscarCodCentroCustos(); };
    DataSet.FieldByName(QStringLiteral("CENTRO_CUSTO_ID")).OnChange = [this](TField&) { BuscarCentroCusto(); };
    LigarDetalhes();
    // The bound controls were filled before the formats above were set.
    DataSet.DisableControls();
    DataSet.EnableControls();
}

void TDespesas::LigarDetalhe(const QString& Nome, TClientDataSet& Detalhe) {
    const auto editar = [this](TDataSet&) { EditarCabecalho(); };
    Detalhe.BeforeInsert = editar;
    Detalhe.BeforeEdit = editar;
    Detalhe.BeforeDelete = editar;
    if (Nome == u"qryPgtos") {
        cdsPgtos = &Detalhe;
        Detalhe.AfterOpen = [this](TDataSet& D) {
            RegrasComuns(D);
            Rotular(D, RotulosPgto);
            D.FieldByName(QStringLiteral("PGTO_ID")).OnChange = [this, &D](TField&) { BuscarPagamento(D); };
        };
        Detalhe.OnNewRecord = [this](TDataSet& D) {
            D.FieldByName(QStringLiteral("ID")).SetAsInteger(ProximoIdLocal(*cdsPgtos));
        };
        return;
    }
    cdsCheques = &Detalhe;
    Detalhe.AfterOpen = [](TDataSet& D) {
        RegrasComuns(D);
        Rotular(D, RotulosCheque);
        Formatar(D, "DT_EMISSAO", "dd/mm/yyyy");
        Formatar(D, "DT_VENCTO", "dd/mm/yyyy");
    };
    Detalhe.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(ProximoIdLocal(*cdsCheques));
        D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
        D.FieldByName(QStringLiteral("DT_EMISSAO")).SetAsDateTime(Date());
    };
    Detalhe.BeforePost = [this](TDataSet& D) {
        EditarCabecalho();
        cdsChequesBeforePost(D);
    };
}

void TDespesas::cdsDadosNewRecord(TDataSet& DataSet) {
    FExcluindo = false;
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("DH_MOV")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Currency());
    DefinirCompetencia(Date());
}

void TDespesas::cdsDadosBeforePost(TDataSet& DataSet) {
    const auto recusar = [](const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); };
    if (DataSet.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().size() < 10)
        recusar("Informe uma descrição com no mínimo 10 caracteres e tente novamente");
    if (DataSet.FieldByName(QStringLiteral("MES")).IsNull())
        recusar("Informe um mês válido para competência e tente novamente");
    if (DataSet.FieldByName(QStringLiteral("ANO")).IsNull())
        recusar("Informe um ano válido para competência e tente novamente");
    if (DataSet.FieldByName(QStringLiteral("VALOR")).AsCurrency() <= ToleranciaDinheiro)
        recusar("Informe um valor válido e tente novamente");
    Word a, m, d;
    DecodeDate(DataSet.FieldByName(QStringLiteral("DH_MOV")).AsDateTime(), a, m, d);
    if (DataSet.FieldByName(QStringLiteral("ANO")).AsInteger() > a)
        recusar("O ano da competência não pode ser maior que o da data da movimentação");
    if (cdsCheques && cdsCheques->Active() && !cdsCheques->IsEmpty() &&
        DataSet.FieldByName(QStringLiteral("FORNECEDOR_ID")).IsNull())
        recusar("Informe um fornecedor válido e tente novamente");
}

void TDespesas::cdsChequesBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("VALOR")).AsCurrency() <= ToleranciaDinheiro)
        throw uAppCore::EValidationError(QStringLiteral("Informe um valor válido para a parcela e tente novamente"));
    if (Trunc(DataSet.FieldByName(QStringLiteral("DT_VENCTO")).AsDateTime()) <
        Trunc(DataSet.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime()))
        throw uAppCore::EValidationError(
            QStringLiteral("A data de vencimento da parcela não pode ser menor que a data de emissão. Verifique e "
                           "tente novamente"));
}

namespace dmDespesas_impl {

// Name looked up by code into Destino; Null clears it, none found clears it
// and refuses the code.
void Buscar(IConsultaPtr q, TField& Codigo, TField& Destino, const QString& Sql, const char* Mensagem) {
    if (Codigo.IsNull()) {
        Destino.Clear();
        return;
    }
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("codigo")).SetValue(Codigo.Value());
    q->Open();
    if (q->IsEmpty()) {
        Destino.Clear();
        throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
    }
    Destino.SetValue(q->Fields()[0].Value());
}

}  // namespace dmDespesas_impl

void TDespesas::BuscarCategoria() {
    Buscar(NovaConsultaNoContexto(), cdsDados.FieldByName(QStringLiteral("CATEGORIA_ID")),
           cdsDados.FieldByName(QStringLiteral("DESCR_CATEGORIA")),
           QStringLiteral("select adescricao from categoria where acodcategoria = :codigo"), "Categoria não cadastrada");
}

void TDespesas::BuscarFornecedor() {
    Buscar(NovaConsultaNoContexto(), cdsDados.FieldByName(QStringLiteral("FORNECEDOR_ID")),
           cdsDados.FieldByName(QStringLiteral("NOME_FORNECEDOR")),
           QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"),
           "Fornecedor não cadastrado");
}

void TDespesas::BuscarCodCentroCustos() {
    TField& codigo = cdsDados.FieldByName(QStringLiteral("COD_CENTRO_CUSTOS"));
    if (codigo.IsNull()) {
        cdsDados.FieldByName(QStringLiteral("DESCR_CENTRO_CUSTOS")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id from centro_custos where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo.AsInteger());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Centro de custos não cadastrado"));
    cdsDados.FieldByName(QStringLiteral("CENTRO_CUSTO_ID")).SetValue(q->Fields()[0].Value());
}

void TDespesas::BuscarCentroCusto() {
    TField& id = cdsDados.FieldByName(QStringLiteral("CENTRO_CUSTO_ID"));
    if (id.IsNull()) {
        cdsDados.FieldByName(QStringLiteral("DESCR_CENTRO_CUSTOS")).Clear();
        return;
    }
    Buscar(NovaConsultaNoContexto(), id, cdsDados.FieldByName(QStringLiteral("DESCR_CENTRO_CUSTOS")),
           QStringLiteral("select descricao from centro_custos where id = :codigo"), "Centro de custos não cadastrado");
}

void TDespesas::BuscarPagamento(TDataSet& Pgtos) {
    Buscar(NovaConsultaNoContexto(), Pgtos.FieldByName(QStringLiteral("PGTO_ID")),
           Pgtos.FieldByName(QStringLiteral("DESCR_PAGAMENTO")),
           QStringLiteral("select descricao from formas_pgto where codigo = :codigo"), "Pagamento não cadastrado");
}

void TDespesas::Delete() { ExcluirComDetalhes(); }

int TDespesas::ApplyUpdates() {
    // The expense writes its payables and moves accounts: the right is asked here, whoever saves.
    ExigirDireitoNomeado(QStringLiteral("LAN_DESPESAS"), &TPermissoes::PodeAcessar);
    return AplicarDocumento();
}

void TDespesas::AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (Nome == u"qryPgtos")
        AplicarPagamento(DeltaDS, UpdateKind);
    else
        AplicarParcela(DeltaDS, UpdateKind);
}

void TDespesas::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const auto f = [&DeltaDS](const char* c) -> TField& { return DeltaDS.FieldByName(QString::fromLatin1(c)); };
    const auto competencia = [&] {
        f("DT_COMPETENCIA").SetNewValue(QVariant::fromValue(PrimeiroDia(VarToStr(Atual(f("ANO"))).toInt(),
                                                                        VarToStr(Atual(f("MES"))).toInt())));
    };
    if (UpdateKind == ukInsert) {
        const int id = ProximoValorGerador(QStringLiteral("gen_despesas_id"));
        f("ID").SetNewValue(id);
        f("DESPESA_ID").SetNewValue(id);
        if (Vazio(Atual(f("NUMERO")))) {
            auto sequencias = TSequencias::CreateComTransacao(*qryDados.Database(), *qryDados.Transaction());
            f("NUMERO").SetNewValue(sequencias->ProximoValorSequencia(QStringLiteral("DESPESAS"), CodigoEmpresaAtual(), 1));
        }
        const QVariant conta = Atual(f("CONTA_ID"));
        if (!Vazio(conta)) {
            TContas contas(nullptr, Ctx);
            contas.Direito = QStringLiteral("LAN_DESPESAS");
            if (!contas.FindByKey(conta))
                throw uAppCore::ERecNotFoundError(QString::fromUtf8("A conta a ser debitada informada é inválida"));
            contas.Debitar(Format(QString::fromUtf8("DESP Nº %.10d"), {VarToStr(Atual(f("NUMERO"))).toInt()}),
                           Usuario(), f("VALOR").AsCurrency(), Now(), QVariant(), Atual(f("CATEGORIA_ID")));
        }
        f("DH_LANC").SetNewValue(QVariant::fromValue(Now()));
        competencia();
        return;
    }
    if (UpdateKind == ukModify) {
        competencia();
        if (MudouValor(f("VALOR")))
            throw uAppCore::EValidationError(QString::fromUtf8("Não é possível alterar o valor de uma despesa"));
        if (MudouData(f("DH_MOV")))
            throw uAppCore::EValidationError(
                QString::fromUtf8("Não é possível alterar a data da movimentação da despesa"));
        return;
    }
    const int numero = VarToStr(f("NUMERO").OldValue()).toInt();
    const Currency valor = VarToCurr(f("VALOR").OldValue());
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Despesa Excluída: N°: %.10d-%s, Emissão: %s, Valor: R$ %.2f"),
               {numero, Texto(f("DESCRICAO").OldValue()), DataHora(f("DH_MOV").OldValue()), valor.ToDouble()}),
        3, *qryDados.Transaction());
    const QVariant conta = f("CONTA_ID").OldValue();
    if (Vazio(conta)) return;
    TContas contas(nullptr, Ctx);
    contas.Direito = QStringLiteral("LAN_DESPESAS");
    if (!contas.FindByKey(conta))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("A conta a ser debitada informada é inválida"));
    contas.Creditar(Format(QString::fromUtf8("EXC. DESP Nº %.10d"), {numero}), Usuario(), valor, Now(), QVariant(),
                    f("CATEGORIA_ID").OldValue());
}

void TDespesas::AplicarPagamento(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (UpdateKind != ukInsert) return;
    DeltaDS.FieldByName(QStringLiteral("ID")).SetNewValue(ProximoValorGerador(QStringLiteral("gen_despesas_pgtos_id")));
    if (TDeltaDataSet* despesa = DeltaDS.Master())
        DeltaDS.FieldByName(QStringLiteral("DESPESA_ID")).SetNewValue(Atual(despesa->FieldByName(QStringLiteral("ID"))));
}

void TDespesas::AplicarParcela(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (UpdateKind == ukInsert) {
        Assert(DeltaDS.Master() != nullptr, QStringLiteral("An instalment is stored with its expense"));
        IncluirParcela(DeltaDS, *DeltaDS.Master());
    } else if (UpdateKind == ukDelete) {
        ExcluirParcela(DeltaDS);
    }
}

void TDespesas::IncluirParcela(TDeltaDataSet& DeltaDS, TDeltaDataSet& Despesa) {
    const auto f = [&DeltaDS](const char* c) -> TField& { return DeltaDS.FieldByName(QString::fromLatin1(c)); };
    const auto despesa = [&Despesa](const char* c) { return Atual(Despesa.FieldByName(QString::fromLatin1(c))); };
    const int numero = VarToStr(despesa("NUMERO")).toInt();
    const QString documento = QString::asprintf("%.10d", numero);
    const QString desdobramento = Texto(Atual(f("DESDOBRAMENTO")));
    const QVariant fornecedor = despesa("FORNECEDOR_ID");
    VerificarDocumentoCP(fornecedor, documento, desdobramento);
    f("ID").SetNewValue(ProximoValorGerador(QStringLiteral("gen_despesas_cheques_id")));
    f("DESPESA_ID").SetNewValue(despesa("ID"));
    f("DOCUMENTO").SetNewValue(documento);

    IConsultaPtr existe = NovaConsultaNoContexto();
    existe->GetSQL().SetText(QStringLiteral("select acodfornecedor from fornecedor where acodfornecedor = :codigo"));
    existe->ParamByName(QStringLiteral("codigo")).SetValue(fornecedor);
    existe->Open();
    if (Vazio(fornecedor) || existe->IsEmpty())
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Fornecedor não cadastrado"));
    const int codFornecedor = VarToStr(fornecedor).toInt();
    const Currency valor = f("VALOR").AsCurrency();
    std::unique_ptr<TContas> conta = TContasPagar::ObterContaFornecedor(codFornecedor, true, Ctx);
    conta->Direito = QStringLiteral("LAN_DESPESAS");
    conta->Creditar(Format(QString::fromUtf8("CP DESP Nº %s/%s"), {documento, desdobramento}), Usuario(), valor,
                    Now(), QVariant(), QVariant());

    const int titulo = ProximoValorGerador(QStringLiteral("cp_idgen"));
    const QVariant vencto = Atual(f("DT_VENCTO"));
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "insert into contaspagar (id, documento, tipo_doc, banco, agencia, conta_no, cheque_no, fornecedor_id, "
        "data_emissao, data_vencto, data_vencto_real, data_pgto, status, status_ant, valor_nominal, valor_original, "
        "observacao, juros, multa, desconto, valor_pago, categoria_id, situacao, despesa_id, conta_id, parent_id, "
        "acodempresa, lenviarconta, aobs_adicional, desdobramento, data_hora_atual, lanc_autom) values (:id, "
        ":documento, :tipo_doc, :banco, :agencia, :conta_no, :cheque_no, :fornecedor_id, :data_emissao, "
        ":data_vencto, :data_vencto_real, null, 'A', 'A', :valor, :valor, :observacao, 0, 0, 0, 0, :categoria_id, "
        "'E', :despesa_id, null, null, :acodempresa, 'T', :aobs_adicional, :desdobramento, :data_hora_atual, 'T')"));
    const auto p = [&q](const char* Nome) -> TParam& { return q->ParamByName(QString::fromLatin1(Nome)); };
    p("id").SetAsInteger(titulo);
    p("documento").SetAsString(documento);
    for (const char* c : {"tipo_doc", "banco", "agencia", "conta_no", "cheque_no"})
        p(c).SetValue(Atual(f(c)));
    p("fornecedor_id").SetAsInteger(codFornecedor);
    p("data_emissao").SetValue(Atual(f("DT_EMISSAO")));
    p("data_vencto").SetValue(vencto);
    // The first working day on or after the due date.
    p("data_vencto_real").SetAsDate(TFeriados::ProximoDiaUtil(TDateTime(Trunc(vencto.value<TDateTime>()) - 1)));
    p("valor").SetAsBCD(valor);
    p("observacao").SetAsString(Format(QStringLiteral("CP REF. DESP. No %.10d"), {numero}));
    p("categoria_id").SetValue(despesa("CATEGORIA_ID"));
    p("despesa_id").SetValue(despesa("ID"));
    p("acodempresa").SetAsString(CodigoEmpresaAtual());
    p("aobs_adicional").SetValue(despesa("OBSERVACOES"));
    p("desdobramento").SetAsString(desdobramento);
    p("data_hora_atual").SetAsDateTime(Now());
    q->Execute();
    f("CONTAS_PAGAR_ID").SetNewValue(titulo);
}

void TDespesas::ExcluirParcela(TDeltaDataSet& DeltaDS) {
    const auto antigo = [&DeltaDS](const char* c) { return DeltaDS.FieldByName(QString::fromLatin1(c)).OldValue(); };
    // The title as it is now: another station may have settled it since the
    // expense was loaded.
    QVariant status = antigo("STATUS"), fornecedor = antigo("FORNECEDOR_ID");
    QString nome = Texto(antigo("ARAZAOSOCIAL"));
    if (!Vazio(antigo("CONTAS_PAGAR_ID"))) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select cp.status, cp.fornecedor_id, f.arazaosocial from contaspagar cp "
                                           "left join fornecedor f on (f.acodfornecedor = cp.fornecedor_id) "
                                           "where cp.id = :id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(VarToStr(antigo("CONTAS_PAGAR_ID")).toInt());
        q->Open();
        if (!q->IsEmpty()) {
            status = q->Fields()[0].Value();
            fornecedor = q->Fields()[1].Value();
            nome = Texto(q->Fields()[2].Value());
        }
    }
    if (Texto(status) == u"B")
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possivel excluir titulos que estejam baixados. Cancele-os e tente novamente."));
    const QString documento = Texto(antigo("DOCUMENTO"));
    const QString desdobramento = Texto(antigo("DESDOBRAMENTO"));
    const Currency valor = VarToCurr(antigo("VALOR"));
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Titulo de Despesa Excluído: N°: %.10d/%s, Fornecedor: %.5d-%s, Emissão: %s, "
                                 "Vencto: %s, Valor: R$ %.2f"),
               {documento.toInt(), desdobramento, VarToStr(fornecedor).toInt(), nome, Data(antigo("DT_EMISSAO")),
                Data(antigo("DT_VENCTO")), valor.ToDouble()}),
        3, *qryDados.Transaction());
    if (Vazio(fornecedor)) return;
    TContas conta(nullptr, Ctx);
    conta.Direito = QStringLiteral("LAN_DESPESAS");
    if (conta.FindByFornecedor(fornecedor))
        conta.Debitar(Format(QString::fromUtf8("EXC. CP DESP Nº %s/%s"), {documento, desdobramento}), Usuario(), valor,
                      Now(), QVariant(), QVariant());
}
