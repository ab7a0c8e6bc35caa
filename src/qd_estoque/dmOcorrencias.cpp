/*
 * Takes goods out of a sector's available stock, holds them for a customer, and moves them again
 * when the occurrence is changed, deleted or settled. ApplyUpdates creates the shared FProduto and
 * hands over to the base class's apply. The hooks here do the work: AntesDeAplicar validates,
 * AplicarCabecalho fixes key and date, and AplicarDetalhe turns changed lines into opposite
 * postings through Movimentar. The lines rely on FIdAplicado and FDataLanc, kept from the header.
 * Baixar stands apart: it settles a stored occurrence by SQL, with no dataset open.
 */
#include "dmOcorrencias.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uLoteEstoque.h>
#include <ztDBUtils.h>

#include <QScopeGuard>

#include <cmath>

namespace dmOcorrencias_impl {

// Quantities are doubles, so sums leave residues: 0.1 + 0.2 - 0.3 gives about 5.6e-17 instead of
// 0. Differences up to this value count as none. Quantities are shown with three decimals, and
// their smallest step, 0.001, is still ten times larger.
constexpr double Tolerancia = 0.0001;
// A cancelled occurrence gives its goods back to the available stock.
constexpr int SetorDisponivel = 1;

double Numero(const QVariant& Valor) {
    return VarIsNull(Valor) || VarIsClear(Valor) || VarToStr(Valor).isEmpty() ? 0 : VarToFloat(Valor);
}

QString Codigo(const QVariant& Valor) { return VarToStr(Valor).trimmed(); }

bool Vazio(const QVariant& Valor) { return VarIsNull(Valor) || VarIsClear(Valor) || VarToStr(Valor).isEmpty(); }

int Usuario() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

}  // namespace dmOcorrencias_impl

namespace oco = dmOcorrencias_impl;

QString TOcorrencias::DescricaoStatus(int Status) {
    switch (Status) {
    case 0: return QStringLiteral("Aguardando Faturamento");
    case 1: return QStringLiteral("Enviado/Faturado");
    case 2: return QStringLiteral("Solucionado");
    case 3: return QStringLiteral("Cancelado");
    default: return QString();
    }
}

// For alias e the result starts with cast(case e.status when 0 then 'Aguardando Faturamento'.
// There is no else branch, so a status outside 0 to 3 gives null. A state added to DescricaoStatus
// needs the loop bound raised too.
QString TOcorrencias::CaseStatus(const QString& Alias) {
    QString casos;
    for (int s = 0; s <= 3; ++s) casos += QStringLiteral(" when %1 then '%2'").arg(s).arg(DescricaoStatus(s));
    return QStringLiteral("cast(case %1.status").arg(Alias) + casos + QStringLiteral(" end as varchar(30))");
}

// upWhereKeyOnly makes updates find their row by ID alone, so a change made meanwhile by another
// station does not get the row refused. The left join keeps a line visible even when its product
// or manufacturer is not found.
TOcorrencias::TOcorrencias(QObject* Owner, TDBContext Ctx, int Setor)
    : TDocumentoBizObj(Owner, Ctx, QStringLiteral("ESTOQUE_RETIRADAS"), upWhereKeyOnly, {QStringLiteral("ID")},
                       {QStringLiteral("RETIRADA_ID"), QStringLiteral("ANOME")}),
      qryItens(AdicionarDetalhe(
          QStringLiteral("qryItens"), QStringLiteral("ESTOQUE_RETIRADAS_ITEMS"),
          QStringLiteral("select i.*, p.areferencia, p.adescricao, f.arazaosocial "
                         "from estoque_retiradas_items i "
                         "left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa) "
                         "left join fornecedor f on (f.acodfornecedor = i.fabricante_id) "
                         "where i.retirada_id = :retirada_id order by i.id"),
          QStringLiteral("retirada_id"), {QStringLiteral("ID")},
          {QStringLiteral("AREFERENCIA"), QStringLiteral("ADESCRICAO"), QStringLiteral("ARAZAOSOCIAL")})),
      FSetor(Setor) {
    qryDados.Campos = QStringLiteral("e.*, e.id retirada_id, c.anome");
    qryDados.Tabelas = QStringLiteral("estoque_retiradas e left join cliente c on (c.acodcliente = e.cliente_id)");
    qryDados.Ordem = QStringLiteral("e.id");
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
}

TOcorrencias::~TOcorrencias() = default;

bool TOcorrencias::FindByKey(const QVariant& Key) { return AbrirPorId(QStringLiteral("e.id"), Key); }

bool TOcorrencias::FindAll(const QString&, int) { return AbrirDaEmpresa(QStringLiteral("e.acodempresa")); }

bool TOcorrencias::CheckExist(const QVariant& Key) { return ExisteId(QStringLiteral("estoque_retiradas"), Key); }

int TOcorrencias::GetId() { return cdsDados.FieldByName(QStringLiteral("ID")).AsInteger(); }
int TOcorrencias::GetStatus() { return cdsDados.FieldByName(QStringLiteral("STATUS")).AsInteger(); }

void TOcorrencias::cdsDadosAfterOpen(TDataSet& DataSet) {
    // Required checks are lifted because a new row has no ID until AplicarCabecalho generates one;
    // with them on, posting the row in memory could fail.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    static const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"ID", "Número"},          {"DATA_LANC", "Data Lanc."},       {"PREV_RETORNO", "Prev. Retorno"},
                   {"JUSTIFICATIVA", "Justificativa"}, {"OBSERVACOES", "Observações"}, {"STATUS", "Status"},
                   {"CLIENTE_ID", "Cliente"},  {"ANOME", "Nome"}};
    for (const auto& r : rotulos)
        DataSet.FieldByName(QString::fromLatin1(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    DataSet.FieldByName(QStringLiteral("ID")).SetDisplayFormat(QStringLiteral("000000"));
    DataSet.FieldByName(QStringLiteral("DATA_LANC")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    DataSet.FieldByName(QStringLiteral("PREV_RETORNO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Keeps the customer's name in step with the typed code. Ler returns an empty list for a blank
    // or unknown code, and value(0) of an empty list is an unset variant, so the previous
    // customer's name does not stay beside the new code.
    DataSet.FieldByName(QStringLiteral("CLIENTE_ID")).OnChange = [this](TField& F) {
        F.DataSet()->FieldByName(QStringLiteral("ANOME")).SetValue(
            Ler(QStringLiteral("select anome from cliente where acodcliente = :acodcliente"), F.Value()).value(0));
    };
    LigarDetalhes();
}

void TOcorrencias::cdsDadosNewRecord(TDataSet& DataSet) {
    FExcluindo = false;
    DataSet.FieldByName(QStringLiteral("ACODUSUARIO")).SetAsInteger(oco::Usuario());
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("STATUS")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("DATA_LANC")).SetAsDateTime(Now());
}

void TOcorrencias::LigarDetalhe(const QString&, TClientDataSet& Itens) {
    cdsItens = &Itens;
    Itens.AfterOpen = [this](TDataSet& D) {
        static const struct {
            const char* Campo;
            const char* Rotulo;
        } rotulos[] = {{"ACODPRODUTO", "Cód. Produto"}, {"QT_RETIRADA", "Qtde Retirada"}, {"NUM_SERIE", "Num. Série"},
                       {"FABRICANTE_ID", "Fabricante"},  {"ARAZAOSOCIAL", "Razão Social"},  {"PEDIDOID", "Pedido"},
                       {"AREFERENCIA", "Referência"},    {"ADESCRICAO", "Descrição"}};
        for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
        for (const auto& r : rotulos)
            D.FieldByName(QString::fromLatin1(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
        D.FieldByName(QStringLiteral("QT_RETIRADA")).SetDisplayFormat(QStringLiteral("#,##0.000"));
        D.FieldByName(QStringLiteral("ACODPRODUTO")).OnChange = [this](TField& F) { ProdutoAlterado(F); };
        D.FieldByName(QStringLiteral("FABRICANTE_ID")).OnChange = [this](TField& F) {
            F.DataSet()->FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetValue(
                Ler(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :fabricante_id"),
                    F.Value())
                    .value(0));
        };
    };
    Itens.OnNewRecord = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    };
    // A line's change is applied with its header.
    Itens.BeforeDelete = [this](TDataSet&) { EditarCabecalho(); };
}

QVariantList TOcorrencias::Ler(const QString& Sql, const QVariant& Valor) {
    if (oco::Vazio(Valor)) return {};
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(Sql);
    q->Params()[0].SetValue(Valor);
    q->Open();
    QVariantList valores;
    if (!q->IsEmpty())
        for (int i = 0; i < q->Fields().Count(); ++i) valores << q->Fields()[i].Value();
    return valores;
}

// A code typed with fewer digits than the company's codes is zero-padded;
// a known product brings its description and reference and one unit.
void TOcorrencias::ProdutoAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    QString codigo = Campo.AsString().trimmed();
    const int digitos = FDigitosProduto;
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    // With 6 digits, 42 becomes 000042. The assignment fires this same handler again, now with a
    // code of full length, and that nested call does the lookup; so the outer one returns at once,
    // or the product would be read twice.
    if (digitos > 0 && numero && codigo.size() < digitos) {
        Campo.SetAsString(QString::number(valor).rightJustified(digitos, u'0'));
        return;
    }
    if (codigo.isEmpty()) {
        for (const char* c : {"ADESCRICAO", "AREFERENCIA", "QT_RETIRADA"}) d.FieldByName(QString::fromLatin1(c)).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select adescricao, areferencia from produtos where acodproduto = :acodproduto "
                                       "and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    // An unknown code leaves p empty, so the texts of the previous product are blanked, not kept.
    // The quantity goes back to 1 on a change to another filled code, replacing a typed one.
    const QVariantList p = q->IsEmpty() ? QVariantList() : QVariantList{q->Fields()[0].Value(), q->Fields()[1].Value()};
    d.FieldByName(QStringLiteral("ADESCRICAO")).SetValue(p.value(0));
    d.FieldByName(QStringLiteral("AREFERENCIA")).SetValue(p.value(1));
    d.FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(1);
}

void TOcorrencias::Delete() {
    if (cdsDados.IsEmpty()) return;
    if (GetStatus() >= 1) throw uAppCore::EValidationError(QStringLiteral("Ocorrência já finalizada"));
    ExcluirComDetalhes();
}

void TOcorrencias::Validar() {
    const TField& previsao = cdsDados.FieldByName(QStringLiteral("PREV_RETORNO"));
    if (!previsao.IsNull() && DateOf(previsao.AsDateTime()) < Date())
        throw uAppCore::EValidationError(QStringLiteral("A data de previsão de retorno não pode ser no passado."));
    TProdutos produto(nullptr, Ctx, false, 0);
    IConsultaPtr anterior = NovaConsultaNoContexto();
    anterior->GetSQL().SetText(
        QStringLiteral("select acodproduto, qt_retirada from estoque_retiradas_items where id = :id"));
    // The clone shares the lines' data but has its own position, so the walk does not move the row
    // the user stands on.
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        const QString codigo = copia.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
        const double qtde = copia.FieldByName(QStringLiteral("QT_RETIRADA")).AsFloat();
        if (qtde <= oco::Tolerancia)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Quantidade inválida para o produto %s"), {codigo}));
        // An unknown product is refused by the posting itself.
        if (!produto.FindByKey(codigo)) continue;
        // What the line already holds counts as available to it.
        double retida = 0;
        const TField& id = copia.FieldByName(QStringLiteral("ID"));
        if (!id.IsNull()) {
            anterior->Close();
            anterior->ParamByName(QStringLiteral("id")).SetAsInteger(id.AsInteger());
            anterior->Open();
            // Only the stored quantity of the same product is credited: if the line changed from
            // product A to B, what it held of A does not help B.
            if (!anterior->IsEmpty() && anterior->Fields()[0].AsString().trimmed() == codigo)
                retida = anterior->Fields()[1].AsFloat();
        }
        produto.SetSetor(FSetor);
        const double disponivel = produto.GetEstoqueSetor(produto.GetSetor(), teDisponivel);
        // With 3 available and 2 already held by the line, 5 passes (3 + 2 is not below 5) and 6
        // is refused. The message shows the 3, without the line's own 2.
        if (disponivel + retida + oco::Tolerancia < qtde)
            throw uAppCore::EValidationError(
                QStringLiteral("ATENÇÃO: A quantidade pedida para o item: ") + produto.GetDescricao().trimmed() +
                QStringLiteral(" está maior que o estoque atual: ") + FormatFloat(QStringLiteral("0.###"), disponivel));
    }
}

// A settled occurrence's goods have left the held quantity: changing or
// deleting its lines would move it again.
void TOcorrencias::AntesDeAplicar() {
    // A row without an ID is new and has no stored state to protect. The test comes before
    // Validar, so a settled occurrence is refused for that reason and not for a past date or low
    // stock.
    if (!cdsDados.IsEmpty() && !cdsDados.FieldByName(QStringLiteral("ID")).IsNull() && GetStatus() >= 1)
        throw uAppCore::EValidationError(QStringLiteral("Ocorrência já finalizada"));
    Validar();
}

int TOcorrencias::ApplyUpdates() {
    // FProduto lives for one apply: AplicarDetalhe refuses to run without it, and the guard drops
    // it also when the apply throws. Its own stock check is off because Validar makes one that
    // counts what a line already holds.
    FProduto = std::make_unique<TProdutos>(nullptr, Ctx, false, 0);
    FProduto->SetVerificarEstoque(false);
    const auto fim = qScopeGuard([this] { FProduto.reset(); });
    return AplicarDocumento();
}

void TOcorrencias::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    // Generated only for an insert that brings no key. A generator is not undone by a rollback, so
    // a refused save can leave a gap in the numbers.
    if (UpdateKind == ukInsert && oco::Vazio(id.Value())) {
        id.SetNewValue(ProximoValorGerador(QStringLiteral("estoque_retiradas_idgen")));
    }
    FIdAplicado = (UpdateKind == ukDelete ? id.OldValue() : id.Value()).toInt();
    const TField& data = DeltaDS.FieldByName(QStringLiteral("DATA_LANC"));
    FDataLanc = oco::Vazio(data.Value()) ? Now() : VarToDateTime(data.Value());
}

// The product must be located first, because MovimentarPeloPedido names none and works on the
// current one. For a new line of 5, Quant is -5: the held quantity gets +5 and the sector -5, so
// the sum of the two does not change.
void TOcorrencias::Movimentar(const QString& Produto, double Quant, const QString& Texto) {
    TProdutos& p = *FProduto;
    if (!p.FindByKey(Produto))
        throw uAppCore::ERecNotFoundError(Format(QStringLiteral("Produto %s não cadastrado"), {Produto}));
    p.MovimentarEstoqueRMA(Produto, -Quant);
    p.SetSetor(FSetor);
    p.MovimentarPeloPedido(Texto, FDataLanc, Quant, false);
}

void TOcorrencias::AplicarDetalhe(const QString&, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (!FProduto) throw EOperacaoInvalida(QStringLiteral("Ocorrência fora de uma gravação"));
    // The line's own header row, when the delta links one, has priority over what AplicarCabecalho
    // left; a blank id or date in it leaves the earlier value standing.
    if (TDeltaDataSet* mestre = DeltaDS.Master()) {
        const QVariant id = mestre->FieldByName(QStringLiteral("ID")).Value();
        if (!oco::Vazio(id)) FIdAplicado = id.toInt();
        const QVariant data = mestre->FieldByName(QStringLiteral("DATA_LANC")).Value();
        if (!oco::Vazio(data)) FDataLanc = VarToDateTime(data);
    }
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    if (UpdateKind == ukInsert) {
        DeltaDS.FieldByName(QStringLiteral("RETIRADA_ID")).SetNewValue(FIdAplicado);
        if (oco::Vazio(id.Value())) {
            id.SetNewValue(ProximoValorGerador(QStringLiteral("estoque_retiradas_items_idgen")));
        }
    }
    const QString numero = Format(QStringLiteral("%.6d"), {FIdAplicado});
    TField& produto = DeltaDS.FieldByName(QStringLiteral("ACODPRODUTO"));
    TField& qtde = DeltaDS.FieldByName(QStringLiteral("QT_RETIRADA"));
    const QString novo = oco::Codigo(produto.Value());
    const QString antigo = oco::Codigo(produto.OldValue());
    const double nova = oco::Numero(qtde.Value());
    const double antiga = oco::Numero(qtde.OldValue());
    // The sign is the sector's: a new line of 3 posts -3, its deletion +3. An exchange of 3 of A
    // for 5 of B posts A +3 and then B -5, two full postings, since a difference between two
    // products means nothing.
    if (UpdateKind == ukInsert) {
        Movimentar(novo, -nova, QStringLiteral("OCORRENCIA NO ") + numero);
    } else if (UpdateKind == ukDelete) {
        Movimentar(antigo, antiga, QStringLiteral("EXCL OCORRENCIA NO ") + numero);
    } else if (novo != antigo) {
        Movimentar(antigo, antiga, QStringLiteral("ALT OCORRENCIA NO ") + numero);
        Movimentar(novo, -nova, QStringLiteral("ALT OCORRENCIA NO ") + numero);
    } else if (std::fabs(nova - antiga) > oco::Tolerancia) {
        // Same product, so only the net goes out: 3 changed to 5 posts -2, and 5 changed to 3
        // posts +2. A change in other columns alone posts nothing.
        Movimentar(novo, antiga - nova, QStringLiteral("ALT OCORRENCIA NO ") + numero);
    }
}

void TOcorrencias::Baixar(int Id, TStatusBaixa Status, TDBContext Ctx) {
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select status, data_lanc from estoque_retiradas where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Registro não encontrado"));
    const int atual = q->Fields()[0].AsInteger();
    const TDateTime dataLanc = q->Fields()[1].IsNull() ? Now() : q->Fields()[1].AsDateTime();
    // Status 1 may still go on to 2 or 3, although Delete and AntesDeAplicar already refuse it; 2
    // and 3 are final.
    if (atual >= 2) throw uAppCore::EValidationError(QStringLiteral("Ocorrência já finalizada"));

    IConsultaPtr itens = ::NovaConsultaNoContexto(Ctx);
    itens->GetSQL().SetText(QStringLiteral(
        "select acodproduto, qt_retirada from estoque_retiradas_items where retirada_id = :id order by id"));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    itens->Open();
    TProdutos produto(nullptr, Ctx, false, 0);
    produto.SetVerificarEstoque(false);
    // An occurrence already sent or invoiced has left the held quantity:
    // settling it again must not take it a second time.
    const bool retida = atual == 0;
    TLoteEstoque lote;
    for (; !itens->Eof(); itens->Next()) {
        const QString codigo = itens->Fields()[0].AsString().trimmed();
        const double qtde = itens->Fields()[1].AsFloat();
        // Nothing is posted in this loop: the batch runs the closures in Aplicar, after the query
        // is closed. Code and quantity are captured by value because both are gone after their
        // turn of the loop; produto is held by reference and outlives the batch's run.
        lote.Adicionar(codigo, oco::SetorDisponivel, [&produto, codigo, qtde, retida, Status, Id, dataLanc] {
            if (Status != sbCancelado) {
                // States 1 and 2 bring nothing back to a sector. From 0 to 1 a line of 5 drops 5
                // from the held quantity; from 1 to 2 it posts nothing and only the status
                // changes.
                if (retida) produto.BaixarEstoqueRMA(codigo, qtde);
                return;
            }
            // Cancelling a line of 5 from state 0 takes 5 off the held quantity and adds 5 to the
            // sector; cancelling from 1 does only the second half.
            if (retida) produto.MovimentarEstoqueRMA(codigo, -qtde);
            if (!produto.FindByKey(codigo))
                throw uAppCore::ERecNotFoundError(Format(QStringLiteral("Produto %s não cadastrado"), {codigo}));
            produto.SetSetor(oco::SetorDisponivel);
            produto.MovimentarPeloPedido(QStringLiteral("OCORRENCIA No.: ") + QString::number(Id), dataLanc, qtde,
                                         false);
        });
    }
    itens->Close();
    lote.Aplicar();
    // The status goes last, after the postings have succeeded. If one throws, those before it are
    // already in the transaction, so the caller must roll back and not commit.
    IConsultaPtr u = ::NovaConsultaNoContexto(Ctx);
    u->GetSQL().SetText(QStringLiteral("update estoque_retiradas set status = :status where id = :id"));
    u->ParamByName(QStringLiteral("status")).SetAsInteger(int(Status));
    u->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    u->Execute();
}
