/*
 * Saves stock requisitions and posts what they take: consumption leaves one sector, production
 * moves between two, and the workshop's is a reservation. Changed lines of a stored requisition
 * post at once in AplicarDetalhe. A new one is first written under a negative provisional key,
 * with its postings queued in FPostagens; after the apply, Numerar swaps the key for the real
 * number and only then does the queue run. FIdAplicado carries the key in use to lines, texts and
 * history, and FProduto is the product object shared while a save runs. DepoisDeAplicar writes the
 * history after the rows.
 */
#include "dmRequisicoes.h"

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>

#include <QScopeGuard>

#include <cmath>

namespace dmRequisicoes_impl {

// Stock is tested against minus this value, so a rest of -0.00000001 left by floating point
// arithmetic does not count as a shortage. A line's quantity at or below it counts as none.
constexpr double Tolerancia = 0.0001;

// The stock sectors a requisition posts to, fixed by number.
constexpr int SetorDisponivel = 1;
constexpr int SetorConsumo = 4;
// Type 1 moves goods from this sector to the next one below: a line of 5 posts -5 here and +5
// there.
constexpr int SetorProducaoSaida = 6;
constexpr int SetorProducaoEntrada = 10;

QString Texto(const TField& Campo) { return VarToStr(Campo.Value()).trimmed(); }

// A quantity as the delta holds it (a numeric column's value), Null as 0.
double Numero(const QVariant& Valor) {
    return VarIsNull(Valor) || VarIsClear(Valor) || VarToStr(Valor).isEmpty() ? 0 : VarToFloat(Valor);
}

int Usuario() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

QString NomeUsuario(const QVariant& Codigo) {
    QString nome;
    if (!VarIsNull(Codigo) && !VarIsClear(Codigo)) TUsuarios::ObterNomeUsuario(Codigo.toInt(), nome);
    return nome;
}

// An unset new value means the delta does not touch the column. The two values are compared as
// text, so null and empty text count as equal.
bool Alterado(const TField& Campo) {
    const QVariant novo = Campo.NewValue();
    return !VarIsClear(novo) && VarToStr(novo) != VarToStr(Campo.OldValue());
}

}  // namespace dmRequisicoes_impl

using namespace dmRequisicoes_impl;

// An unknown type throws here, whereas an unknown status in DescricaoStatus gives an empty text.
// CaseTipo loops over 0 to 2 and would throw on a wider range, so a new type is added in both
// places.
QString TRequisicoes::DescricaoTipo(int Tipo) {
    switch (Tipo) {
    case 0: return QStringLiteral("Requisição de estoque p/ uso e consumo");
    case 1: return QStringLiteral("Requisição de estoque p/ produção");
    case 2: return QStringLiteral("Requisição de estoque p/ oficina");
    default: throw uAppCore::EValidationError(QStringLiteral("Tipo de requisição não implementado."));
    }
}

QString TRequisicoes::DescricaoStatus(const QString& Status) {
    static const QHash<QString, QString> textos = {{QStringLiteral("A"), QStringLiteral("Aguardando Aprovação")},
                                                   {QStringLiteral("P"), QStringLiteral("Aprovada")},
                                                   {QStringLiteral("B"), QStringLiteral("Baixada")},
                                                   {QStringLiteral("C"), QStringLiteral("Cancelada")}};
    return textos.value(Status.trimmed());
}

QString TRequisicoes::CaseTipo() {
    QString casos;
    for (int t = 0; t <= 2; ++t) casos += QStringLiteral(" when '%1' then '%2'").arg(t).arg(DescricaoTipo(t));
    return QStringLiteral("cast(case r.tipo") + casos + QStringLiteral(" end as varchar(60))");
}

// The caller words state 'A'; the other three use DescricaoStatus. The text goes between single
// quotes as given, so it must hold none. An unlisted status gives null.
QString TRequisicoes::CaseStatus(const QString& TextoAguardando) {
    QString casos = QStringLiteral(" when 'A' then '%1'").arg(TextoAguardando);
    for (const char* s : {"P", "B", "C"})
        casos += QStringLiteral(" when '%1' then '%2'").arg(QLatin1String(s), DescricaoStatus(QLatin1String(s)));
    return QStringLiteral("cast(case r.status") + casos + QStringLiteral(" end as varchar(30))");
}

// The sector a type takes from: '0' gives 4, '1' gives 6 and '2' gives 1. For production it is the
// exit sector; the entry sector, 10, does not appear.
QString TRequisicoes::CaseSetor() {
    return QStringLiteral("case r.tipo when '0' then %1 when '1' then %2 when '2' then %3 end")
        .arg(SetorConsumo)
        .arg(SetorProducaoSaida)
        .arg(SetorDisponivel);
}

// upWhereChanged adds the old values of the changed columns to the update's where clause, so a row
// in which another station changed the same column meanwhile is refused and not overwritten. A
// line's key is the requisition with the item number, which is why Numerar must also rewrite the
// lines. The inner join takes the product in the requisition's own company.
TRequisicoes::TRequisicoes(QObject* Owner, TDBContext Ctx)
    : TDocumentoBizObj(Owner, Ctx, QStringLiteral("REQUISICOES"), upWhereChanged, {QStringLiteral("ID")},
                       {QStringLiteral("REQUISICAO_ID"), QStringLiteral("DESC_TIPO"), QStringLiteral("DESC_STATUS"),
                        QStringLiteral("NOME_REQUISITANTE"), QStringLiteral("NOME_ATENDENTE"),
                        QStringLiteral("NOME_APROVADOR")}),
      qryItens(AdicionarDetalhe(
          QStringLiteral("qryItens"), QStringLiteral("REQUISICOES_ITEMS"),
          QStringLiteral("select i.requisicao_id, i.item_id, i.acodproduto, i.qtde, p.adescricao, p.aunidade, "
                         "p.areferencia "
                         "from requisicoes_items i "
                         "inner join requisicoes r on (r.id = i.requisicao_id) "
                         "inner join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = r.acodempresa) "
                         "where i.requisicao_id = :requisicao_id order by i.item_id"),
          QStringLiteral("requisicao_id"), {QStringLiteral("REQUISICAO_ID"), QStringLiteral("ITEM_ID")},
          {QStringLiteral("ADESCRICAO"), QStringLiteral("AUNIDADE"), QStringLiteral("AREFERENCIA")})) {
    qryDados.Campos = QStringLiteral("r.*, r.id requisicao_id, ") + CaseTipo() + QStringLiteral(" desc_tipo, ") +
                      CaseStatus(DescricaoStatus(QStringLiteral("A"))) +
                      QStringLiteral(" desc_status, req.anomeusuario nome_requisitante, "
                                     "atd.anomeusuario nome_atendente, apv.anomeusuario nome_aprovador");
    qryDados.Tabelas = QStringLiteral("requisicoes r "
                                      "left join usuarios req on (req.acodusuario = r.requisitante_id) "
                                      "left join usuarios atd on (atd.acodusuario = r.atendente_id) "
                                      "left join usuarios apv on (apv.acodusuario = r.aprovador_id)");
    qryDados.Ordem = QStringLiteral("r.id");
    // The first refused row is shown and the rest stays pending.
    DefinirMensagemRecusa(QStringLiteral("Erro aplicando alterações"));

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.AfterCancel = [this](TDataSet&) { FContadorItens = 0; };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet& Src, TDeltaDataSet& Delta, TUpdateKind K) {
        DepoisDeAplicar(Src, Delta, K);
    };
}

TRequisicoes::~TRequisicoes() = default;

bool TRequisicoes::FindByKey(const QVariant& Key) { return AbrirPorId(QStringLiteral("r.id"), Key); }

// Numbers run in one series over all companies, so a number alone can open another company's
// requisition. The extra condition makes that find nothing.
bool TRequisicoes::FindDaEmpresa(const QVariant& Key) {
    return AbrirPorId(QStringLiteral("r.id"), Key, {QStringLiteral("r.acodempresa = :acodempresa")},
                      {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TRequisicoes::FindAll(const QString&, int) { return AbrirDaEmpresa(QStringLiteral("r.acodempresa")); }

bool TRequisicoes::CheckExist(const QVariant& Key) { return ExisteId(QStringLiteral("requisicoes"), Key); }

int TRequisicoes::GetId() { return cdsDados.FieldByName(QStringLiteral("ID")).AsInteger(); }
QString TRequisicoes::GetStatus() { return cdsDados.FieldByName(QStringLiteral("STATUS")).AsString(); }
QString TRequisicoes::GetNomeRequisitante() {
    return cdsDados.FieldByName(QStringLiteral("NOME_REQUISITANTE")).AsString();
}
QString TRequisicoes::GetDescTipo() { return cdsDados.FieldByName(QStringLiteral("DESC_TIPO")).AsString(); }

namespace {

// Opens the row for editing when it is not yet, and leaves it so, unposted. Ids and names are set
// apart: a setter below that changes an id does not change the name beside it.
void Definir(TDataSet& D, const char* Campo, const QVariant& Valor) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
    D.FieldByName(QString::fromLatin1(Campo)).SetValue(Valor);
}

}  // namespace

void TRequisicoes::SetRequisitanteId(const QVariant& Valor) { Definir(cdsDados, "REQUISITANTE_ID", Valor); }
void TRequisicoes::SetAtendenteId(const QVariant& Valor) { Definir(cdsDados, "ATENDENTE_ID", Valor); }
void TRequisicoes::SetAprovadorId(const QVariant& Valor) { Definir(cdsDados, "APROVADOR_ID", Valor); }
void TRequisicoes::SetNomeRequisitante(const QString& Valor) { Definir(cdsDados, "NOME_REQUISITANTE", Valor); }
void TRequisicoes::SetNomeAtendente(const QString& Valor) { Definir(cdsDados, "NOME_ATENDENTE", Valor); }
void TRequisicoes::SetNomeAprovador(const QString& Valor) { Definir(cdsDados, "NOME_APROVADOR", Valor); }

void TRequisicoes::cdsDadosAfterOpen(TDataSet& DataSet) {
    FContadorItens = 0;
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    static const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"ID", "Número"},
                   {"TIPO", "Tipo"},
                   {"STATUS", "Status"},
                   {"REQUISITANTE_ID", "Cód. Requisitante"},
                   {"ATENDENTE_ID", "Cód. Atendente"},
                   {"APROVADOR_ID", "Cód. Aprovador"},
                   {"DH_LANC", "Data Lanç."},
                   {"DH_ATEND", "Data Atend."},
                   {"DH_CANC", "Data Canc."},
                   {"OBSERVACOES", "Observações"},
                   {"NOME_REQUISITANTE", "Nome Requisitante"},
                   {"NOME_ATENDENTE", "Nome Atendente"},
                   {"NOME_APROVADOR", "Nome Aprovador"}};
    for (const auto& r : rotulos)
        DataSet.FieldByName(QString::fromLatin1(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    DataSet.FieldByName(QStringLiteral("ID")).SetDisplayFormat(QStringLiteral("00000"));
    for (const char* c : {"REQUISITANTE_ID", "ATENDENTE_ID", "APROVADOR_ID"})
        DataSet.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("000"));
    for (const char* c : {"DH_LANC", "DH_ATEND", "DH_CANC"})
        DataSet.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetVisible(false);
    LigarDetalhes();
}

// Type '0' and status 'A' are only starting values. AplicarCabecalho sets the status again from
// the type and replaces DH_LANC with the moment of the save, but Validar needs both filled and
// refuses 'B', so they are set here.
void TRequisicoes::cdsDadosNewRecord(TDataSet& DataSet) {
    FContadorItens = 0;
    FExcluindo = false;
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("DH_LANC")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("0"));
    DataSet.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
    DataSet.FieldByName(QStringLiteral("ATENDENTE_ID")).SetAsInteger(Usuario());
    DataSet.FieldByName(QStringLiteral("NOME_ATENDENTE")).SetAsString(NomeUsuario(Usuario()));
}

void TRequisicoes::LigarDetalhe(const QString&, TClientDataSet& Itens) {
    cdsItens = &Itens;
    Itens.AfterOpen = [](TDataSet& D) {
        static const struct {
            const char* Campo;
            const char* Rotulo;
        } rotulos[] = {{"REQUISICAO_ID", "No. Requisição"}, {"ITEM_ID", "No. Item"}, {"ACODPRODUTO", "Código"},
                       {"QTDE", "Qtde"},       {"ADESCRICAO", "Descrição"},          {"AUNIDADE", "Und"},
                       {"AREFERENCIA", "Referência"}};
        for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
        for (const auto& r : rotulos)
            D.FieldByName(QString::fromLatin1(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
        D.FieldByName(QStringLiteral("ITEM_ID")).SetDisplayFormat(QStringLiteral("000"));
    };
    // A new line takes the number after the highest one of the requisition.
    Itens.OnNewRecord = [this](TDataSet& D) {
        int maior = 0;
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            maior = std::max(maior, copia.FieldByName(QStringLiteral("ITEM_ID")).AsInteger());
        FContadorItens = std::max(FContadorItens, maior) + 1;
        D.FieldByName(QStringLiteral("ITEM_ID")).SetAsInteger(FContadorItens);
    };
    // A line's change is applied with its header.
    Itens.BeforeDelete = [this](TDataSet&) { EditarCabecalho(); };
}

void TRequisicoes::Delete() { ExcluirComDetalhes(); }

void TRequisicoes::Validar() {
    TDataSet& d = cdsDados;
    const QString status = d.FieldByName(QStringLiteral("STATUS")).AsString().trimmed();
    if (status == u"B")
        throw uAppCore::EValidationError(QStringLiteral("Erro: Não é possível alterar uma requisição já baixada"));
    if (status.isEmpty() || !QStringLiteral("A,P,B,C").split(u',').contains(status))
        throw uAppCore::EValidationError(QStringLiteral("Erro: Valor do campo status inválido"));
    const QString tipo = d.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
    if (!QStringLiteral("0,1,2").split(u',').contains(tipo))
        throw uAppCore::EValidationError(QStringLiteral("Erro: Valor do campo tipo inválido"));
    if (d.FieldByName(QStringLiteral("REQUISITANTE_ID")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Informe o requisitante e tente novamente"));
    if (d.FieldByName(QStringLiteral("DH_LANC")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Informe a data da emissão do documento e tente novamente."));
    ValidarItens();
}

void TRequisicoes::ValidarItens() {
    if (cdsItens->IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Erro: Nenhum item foi informado"));
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        TField& qtde = copia.FieldByName(QStringLiteral("QTDE"));
        if (qtde.AsFloat() <= Tolerancia)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Erro: Valor do campo %s inválido: (%s)."),
                       {cdsItens->FieldByName(QStringLiteral("QTDE")).DisplayLabel(), qtde.DisplayText()}));
    }
}

void TRequisicoes::AntesDeAplicar() {
    Validar();
    // The lines' history entries carry this status, the one in memory when the save starts. A new
    // requisition counts as 'A', although its header may be stored as 'B' in the same save.
    FStatusAntes = GetStatus();
    if (cdsDados.FieldByName(QStringLiteral("ID")).IsNull()) FStatusAntes = QStringLiteral("A");
}

int TRequisicoes::ApplyUpdates() {
    FProduto = std::make_unique<TProdutos>(nullptr, Ctx, false, 0);
    FProduto->SetVerificarEstoque(false);
    // 0 means that no provisional key is in use. AplicarCabecalho sets a negative value, which
    // AplicarDetalhe reads to queue its postings and this method reads to go on with the
    // numbering.
    FProvisorio = 0;
    // The queued closures work through FProduto and FIdAplicado, so none may survive the save. The
    // guard empties the queue also after a refusal or an exception, or the next save would post
    // them.
    const auto fim = qScopeGuard([this] {
        FProduto.reset();
        FPostagens = TLoteEstoque();
        FProvisorio = 0;
    });
    const int recusas = AplicarDocumento();
    // A refused row ends the save here: no number is taken and the queue is dropped unposted. A
    // change to a stored requisition ends here too, since its postings are already made.
    if (recusas != 0 || FProvisorio == 0) return recusas;
    try {
        // The number must exist before the queue runs: the closures read FIdAplicado when they
        // run, for the reservation key and the movement texts.
        const int numero = Numerar();
        // The stock last: its rows are every station's, held from here to
        // the caller's commit.
        FPostagens.Aplicar();
        MostrarNumero(numero);
    } catch (const Exception& e) {
        // A failure in numbering or posting is reported as one refused row. The rows already
        // written, perhaps still under the provisional key, are in the caller's transaction, which
        // must then be rolled back.
        MostrarRecusa(e.Message());
        return 1;
    }
    return 0;
}

int TRequisicoes::Numerar() {
    const int numero = ProximoNumero();
    // The history is in the list because DepoisDeAplicar writes it during the apply, under the
    // provisional key. With key -8123 and number 57, the rows holding -8123 in the three tables
    // become 57; the key is the transaction's own, so no other requisition is touched.
    static const char* const chaves[][2] = {
        {"requisicoes", "id"}, {"requisicoes_items", "requisicao_id"}, {"requisicoes_hist", "requisicao_id"}};
    for (const auto& [tabela, coluna] : chaves) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("update %1 set %2 = :numero where %2 = :provisorio")
                                .arg(QLatin1String(tabela), QLatin1String(coluna)));
        q->ParamByName(QStringLiteral("numero")).SetAsInteger(numero);
        q->ParamByName(QStringLiteral("provisorio")).SetAsInteger(FProvisorio);
        q->Execute();
    }
    FIdAplicado = numero;
    return numero;
}

void TRequisicoes::MostrarNumero(int Numero) {
    // The header and its lines in memory show the number, with nothing left
    // to apply: a change made at once finds its rows by it.
    const bool registrar = cdsDados.LogChanges(), registrarItens = cdsItens->LogChanges();
    const auto restaurar = qScopeGuard([&] {
        cdsDados.SetLogChanges(registrar);
        cdsItens->SetLogChanges(registrarItens);
    });
    // Logged, these edits would go out with the next save as a change of the key.
    cdsDados.SetLogChanges(false);
    cdsItens->SetLogChanges(false);
    cdsDados.Edit();
    for (const char* campo : {"ID", "REQUISICAO_ID"})
        if (TField* f = cdsDados.FindField(QLatin1String(campo))) f->SetAsInteger(Numero);
    cdsDados.Post();
    for (cdsItens->First(); !cdsItens->Eof(); cdsItens->Next()) {
        cdsItens->Edit();
        cdsItens->FieldByName(QStringLiteral("REQUISICAO_ID")).SetAsInteger(Numero);
        cdsItens->Post();
    }
    cdsItens->First();
}

TProdutos& TRequisicoes::Produto() {
    if (!FProduto) throw EOperacaoInvalida(QStringLiteral("Requisição fora de uma gravação"));
    return *FProduto;
}

// A new requisition takes its number; consumption and production are
// attended at once ("B"), the workshop's waits for approval ("A").
void TRequisicoes::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    if (UpdateKind != ukInsert) {
        FIdAplicado = id.Value().toInt();
        return;
    }
    if (VarIsNull(id.Value()) || VarIsClear(id.Value())) {
        // Negative, so no number; the transaction's own, so no other
        // station's: the key until Numerar gives the number.
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select current_transaction from rdb$database"));
        q->Open();
        // Transaction 8123 gives -8123. A key already present on insert skips this block, leaves
        // FProvisorio at 0 and so lets the lines post at once.
        FProvisorio = -q->Fields()[0].AsInteger();
        q->Close();
        id.SetNewValue(FProvisorio);
    }
    FIdAplicado = id.Value().toInt();
    const TDateTime agora = Now();
    DeltaDS.FieldByName(QStringLiteral("DH_LANC")).SetNewValue(QVariant::fromValue(agora));
    const QString tipo = Texto(DeltaDS.FieldByName(QStringLiteral("TIPO")));
    if (tipo == u"0" || tipo == u"1") DeltaDS.FieldByName(QStringLiteral("DH_ATEND")).SetNewValue(QVariant::fromValue(agora));
    DeltaDS.FieldByName(QStringLiteral("STATUS")).SetNewValue(tipo == u"2" ? QStringLiteral("A") : QStringLiteral("B"));
}

// The number is the requisition's key, so every company's requisitions are
// one series, kept by the numbering service under no company. Reserved as
// an NF-e's number is, so no station's save waits on another's commit for
// it: a refused save gives it back and the next requisition takes it, and
// the series has no gaps (a generator's value is spent for good). It goes
// on from the generator that numbered the requisitions before: while the
// counter is behind it, the counter is moved past it in the save's own
// transaction (once).
int TRequisicoes::ProximoNumero() {
    const QString serie = QStringLiteral("REQUISICOES"), semEmpresa;
    auto numeros = TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction);
    IConsultaPtr q = NovaConsultaNoContexto();
    // gen_id with 0 reads the generator without moving it. A counter row that does not exist comes
    // as null and reads as 0, so with a generator already used it takes the catching-up path
    // below.
    q->GetSQL().SetText(QStringLiteral("select gen_id(requisicoes_idgen, 0), (select valor from tbl_sequencias "
                                       "where acodempresa = :acodempresa and nome = :nome) from rdb$database"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(semEmpresa);
    q->ParamByName(QStringLiteral("nome")).SetAsString(serie);
    q->Open();
    const int anterior = q->Fields()[0].AsInteger();
    const int atual = q->Fields()[1].AsInteger();
    q->Close();
    // With the generator at 120 and the counter at 118 the step is 120 + 1 - 118 = 3, which brings
    // the counter to 121, the first number after the generator's last. Once the counter is level
    // or ahead, the reservation below serves.
    if (atual < anterior) return numeros->ProximoValorSequencia(serie, semEmpresa, anterior + 1 - atual);
    return numeros->ReservarValorSequencia(serie, semEmpresa,
                                           QStringLiteral("select 1 from requisicoes where id = :numero"));
}

// The product must already be located: only the sector is set here. With 3 in the sector, -3
// passes (0 is left) and -5 is refused (-2 would be left); an entry is not tested. The product's
// own check is turned off in ApplyUpdates, so this one must stay. Texto holds one whole-number
// placeholder, filled with FIdAplicado at the moment of posting: 57 gives 00057.
void TRequisicoes::Movimentar(int Setor, double Quant, const QString& Texto) {
    TProdutos& p = Produto();
    p.SetSetor(Setor);
    // The stock check of the requisition itself: a line takes no more than
    // the sector holds, so the stock never goes below zero through it.
    if (Quant < -Tolerancia && p.GetEstoqueSetor(Setor, teDisponivel) + Quant < -Tolerancia)
        throw EOperacaoInvalida(
            QStringLiteral("Não há estoque disponível do produto para o lançamento da requisição"));
    p.MovimentarPeloPedido(Format(Texto, {FIdAplicado}), Now(), Quant, false);
}

void TRequisicoes::AplicarDetalhe(const QString&, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TDeltaDataSet* mestre = DeltaDS.Master();
    // The key and the type come from the header row of the same delta, as the line stores no type
    // of its own. Without that row the type stays empty, and a line with something to post is
    // refused.
    if (mestre) FIdAplicado = mestre->FieldByName(QStringLiteral("ID")).Value().toInt();
    if (UpdateKind == ukInsert) DeltaDS.FieldByName(QStringLiteral("REQUISICAO_ID")).SetNewValue(FIdAplicado);
    const QString tipo = mestre ? Texto(mestre->FieldByName(QStringLiteral("TIPO"))) : QString();

    TField& produto = DeltaDS.FieldByName(QStringLiteral("ACODPRODUTO"));
    TField& qtde = DeltaDS.FieldByName(QStringLiteral("QTDE"));
    const QString codigo = UpdateKind == ukInsert ? VarToStr(produto.Value()) : VarToStr(produto.OldValue());
    TProdutos& p = Produto();
    // Locating the product here also serves DepoisDeAplicar, which reads its description and unit
    // after the row is written, when a queued posting has not run yet.
    p.FindByKey(codigo.trimmed());
    // The workshop's quantities are reserved under the requisition's number,
    // negative so that no order's reservations are touched.
    p.SetPedidoId(-FIdAplicado);
    const double nova = Numero(qtde.Value());
    const double antiga = Numero(qtde.OldValue());

    if (UpdateKind == ukInsert) {
        if (std::fabs(nova) <= Tolerancia) return;
        if (tipo != u"0" && tipo != u"1" && tipo != u"2")
            throw uAppCore::EValidationError(QStringLiteral("Tipo de requisição não implementado."));
        // The closure copies code, type and quantity because the delta row is no longer current
        // when a queued posting runs. It locates the product again because FProduto is shared by
        // the lines and may by then stand on another one.
        auto postar = [this, codigo, tipo, nova] {
            TProdutos& p = Produto();
            p.FindByKey(codigo.trimmed());
            // In a queued posting FIdAplicado already holds the number, so 57 reserves under -57.
            // Under the provisional -8123 the sign would turn and the reservation would land on
            // 8123, among the orders' own numbers.
            p.SetPedidoId(-FIdAplicado);
            if (tipo == u"0") {
                Movimentar(SetorConsumo, -nova, QStringLiteral("SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: %.5d)"));
            } else if (tipo == u"1") {
                Movimentar(SetorProducaoSaida, -nova, QStringLiteral("SAÍ. ESTOQUE PRODUÇÃO (No.: %.5d)"));
                Movimentar(SetorProducaoEntrada, nova, QStringLiteral("ENT. ESTOQUE PRODUÇÃO (No.: %.5d)"));
            } else {
                p.SetSetor(SetorDisponivel);
                // A reservation does not pass through Movimentar, so the same test is made here: 4
                // available and 4 asked leaves 0 and passes.
                if (p.GetEstoqueSetor(SetorDisponivel, teDisponivel) - nova < -Tolerancia)
                    throw EOperacaoInvalida(
                        QStringLiteral("Não há estoque disponível do produto para o lançamento da requisição"));
                p.Reservar(nova);
            }
        };
        // A new requisition's postings wait for its number (its reservations
        // are kept under it, negative, beside the orders'; its movements'
        // texts name it), and go last, in the order every save takes the
        // stock rows.
        if (FProvisorio == 0)
            postar();
        else
            FPostagens.Adicionar(codigo.trimmed(), 0, postar);
    } else if (UpdateKind == ukModify) {
        if (!Alterado(qtde) && !Alterado(produto)) return;
        if (tipo == u"0") {
            // The old quantity goes back before the new one is taken, so the stock check sees it
            // as available. From 5 to 8 with 3 in the sector, 3 + 5 - 8 = 0 passes; in the reverse
            // order 3 - 8 would be refused.
            Movimentar(SetorConsumo, antiga,
                       QStringLiteral("ALT. QTDE REQUISIÇÃO, ENT. ESTOQUE USO E/OU CONSUMO (No.: %.5d)"));
            Movimentar(SetorConsumo, -nova,
                       QStringLiteral("ALT. QTDE REQUISIÇÃO, SAI. ESTOQUE USO E/OU CONSUMO (No.: %.5d)"));
        } else if (tipo == u"1") {
            // Production is undone from the far end: the old quantity leaves the entry sector and
            // returns to the exit sector, and the new one is then moved as on insert. The first
            // step passes the stock check too, so the change is refused when the entry sector no
            // longer holds the old quantity.
            Movimentar(SetorProducaoEntrada, -antiga, QStringLiteral("ALT. QTDE REQUISIÇÃO, SAI. ESTOQUE PRODUÇÃO (No.: %.5d)"));
            Movimentar(SetorProducaoSaida, antiga, QStringLiteral("ALT. QTDE REQUISIÇÃO, ENT. ESTOQUE PRODUÇÃO (No.: %.5d)"));
            Movimentar(SetorProducaoSaida, -nova, QStringLiteral("ALT. QTDE REQUISIÇÃO, SAI. ESTOQUE PRODUÇÃO (No.: %.5d)"));
            Movimentar(SetorProducaoEntrada, nova, QStringLiteral("ALT. QTDE REQUISIÇÃO, ENT. ESTOQUE PRODUÇÃO (No.: %.5d)"));
        } else if (tipo == u"2") {
            p.SetSetor(SetorDisponivel);
            // Released first, so that the line's own reservation counts as available in the test
            // that follows.
            if (std::fabs(antiga) > Tolerancia) p.RecupReserv(antiga);
            if (p.GetEstoqueSetor(SetorDisponivel, teDisponivel) - nova < -Tolerancia)
                throw EOperacaoInvalida(
                    QStringLiteral("Não há estoque disponível do produto para o lançamento da requisição"));
            if (std::fabs(nova) > Tolerancia) p.Reservar(nova);
        } else {
            throw uAppCore::EValidationError(QStringLiteral("Tipo de requisição não implementado"));
        }
    } else {
        if (std::fabs(antiga) <= Tolerancia) return;
        if (tipo == u"0") {
            Movimentar(SetorConsumo, antiga, QStringLiteral("PROD. EXC. REQUISIÇÃO: ENT. ESTOQUE PRODUÇÃO (No.: %.5d)"));
        } else if (tipo == u"1") {
            // Deleting the line needs the goods still in the entry sector; when part of them has
            // gone and too little is left, the stock check refuses the deletion.
            Movimentar(SetorProducaoEntrada, -antiga,
                       QStringLiteral("PROD. EXC. REQUISIÇÃO: SAI. ESTOQUE PRODUÇÃO (No.: %.5d)"));
            Movimentar(SetorProducaoSaida, antiga, QStringLiteral("PROD. EXC. REQUISIÇÃO: ENT. ESTOQUE PRODUÇÃO (No.: %.5d)"));
        } else if (tipo == u"2") {
            p.SetSetor(SetorDisponivel);
            p.RecupReserv(antiga);
        } else {
            throw uAppCore::EValidationError(QStringLiteral("Tipo de requisição não implementado."));
        }
    }
}

void TRequisicoes::DepoisDeAplicar(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const auto f = [&](const char* Campo) -> TField& { return DeltaDS.FieldByName(QString::fromLatin1(Campo)); };
    // Header rows and line rows both come through this handler; the address of the source dataset
    // tells them apart.
    if (&SourceDS != &qryItens) {
        if (UpdateKind == ukDelete) {
            // A deleted requisition goes to the system log, because RegistrarHistorico throws when
            // the requisition's row is not there. The entry is written in the save's transaction,
            // so a rollback takes it back.
            GravarLogSistemaNaTransacao(
                Format(QStringLiteral("REQUISIÇÃO EXCLUÍDA. NUM = %.6d"), {f("ID").OldValue().toInt()}), 3,
                *qryDados.Transaction());
            return;
        }
        QStringList linhas;
        if (UpdateKind == ukInsert) {
            linhas << Format(QStringLiteral("LANÇAMENTO DE REQUISIÇÃO EFETUADO. TIPO: %s"),
                             {DescricaoTipo(Texto(f("TIPO")).toInt())})
                   << Format(QStringLiteral("REQUISITANTE: %s-%s"),
                             {Texto(f("REQUISITANTE_ID")), Texto(f("NOME_REQUISITANTE"))});
        } else {
            const struct {
                const char* Campo;
                const char* Texto;
            } usuarios[] = {{"REQUISITANTE_ID", "REQUISITANTE ALTERADO: %s-%s"},
                            {"APROVADOR_ID", "APROVADOR ALTERADO: %s-%s"},
                            {"ATENDENTE_ID", "ATENDENTE ALTERADO: %s-%s"}};
            // The name is looked up from the new code, because the name column in the delta need
            // not have been changed along with it.
            for (const auto& u : usuarios)
                if (Alterado(f(u.Campo)))
                    linhas << Format(QString::fromUtf8(u.Texto),
                                     {Texto(f(u.Campo)), NomeUsuario(f(u.Campo).Value())});
            if (Alterado(f("TIPO")))
                linhas << Format(QStringLiteral("TIPO ALTERADO: %s-%s"),
                                 {Texto(f("TIPO")), DescricaoTipo(Texto(f("TIPO")).toInt())});
        }
        // An update that touches none of the columns tested above, such as one of the remarks
        // alone, leaves no entry.
        if (!linhas.isEmpty())
            RegistrarHistorico(FIdAplicado, linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), Ctx, -1,
                               Texto(f("STATUS")));
        return;
    }
    // The product as the posting located it: its description and unit.
    const bool achado = FProduto && !FProduto->IsEmpty();
    const QString descricao = achado ? FProduto->GetDescricao().trimmed() : Texto(f("ADESCRICAO"));
    const QString unidade = achado ? FProduto->GetUnidade().trimmed() : Texto(f("AUNIDADE"));
    const auto quantidade = [](const QVariant& Valor) { return FormatFloat(QStringLiteral("0.###"), Numero(Valor)); };
    QString linha;
    if (UpdateKind == ukInsert) {
        linha = Format(QStringLiteral("INCL. ITEM %.3d: %s-%s %s %s"),
                       {f("ITEM_ID").Value().toInt(), Texto(f("ACODPRODUTO")), descricao, quantidade(f("QTDE").Value()),
                        unidade});
    } else if (UpdateKind == ukModify) {
        if (!Alterado(f("QTDE"))) return;
        linha = Format(QStringLiteral("ALTERAÇÃO DO ITEM %.3d %s-%s: QTDE ALTERADA DE %s PARA %s"),
                       {f("ITEM_ID").OldValue().toInt(), Texto(f("ACODPRODUTO")), descricao,
                        quantidade(f("QTDE").OldValue()), quantidade(f("QTDE").Value())});
    } else {
        // The lines of a deleted requisition have no requisition to note them.
        if (FExcluindo) return;
        linha = Format(QStringLiteral("EXCLUSÃO DO ITEM %.3d: %s-%s"),
                       {f("ITEM_ID").OldValue().toInt(), VarToStr(f("ACODPRODUTO").OldValue()).trimmed(), descricao});
    }
    RegistrarHistorico(FIdAplicado, linha + QStringLiteral("\r\n"), Ctx, -1, FStatusAntes);
}

void TRequisicoes::RegistrarHistorico(int RequisicaoId, const QString& Observacoes, TDBContext Ctx, int UsuarioId,
                                      const QString& Status) {
    // The row is read for two reasons: a missing requisition is refused before anything is
    // inserted, and its stored status fills in when the caller passes a blank one. Within a save
    // the header row is already written in this transaction, so a new requisition is found by its
    // provisional key.
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select status from requisicoes where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(RequisicaoId);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Requisição não encontrada"));
    const QString atual = q->Fields()[0].AsString();
    q->Close();
    IConsultaPtr ins = ::NovaConsultaNoContexto(Ctx);
    // 'now' is turned into a timestamp by the server, so entries follow the database's clock and
    // not the station's, unlike the dates set with Now().
    ins->GetSQL().SetText(QStringLiteral("insert into requisicoes_hist\n"
                                         "(requisicao_id, data_hora, observacoes, status, usuario_id)\n"
                                         "values\n"
                                         "(:requisicao_id, 'now', :observacoes, :status, :usuario_id)"));
    ins->ParamByName(QStringLiteral("requisicao_id")).SetAsInteger(RequisicaoId);
    ins->ParamByName(QStringLiteral("observacoes")).SetAsString(Observacoes);
    ins->ParamByName(QStringLiteral("status")).SetAsString(Status.trimmed().isEmpty() ? atual : Status);
    ins->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId == -1 ? Usuario() : UsuarioId);
    ins->Execute();
}
