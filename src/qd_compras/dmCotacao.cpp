#include "dmCotacao.h"

#include "dmPedidosCompra.h"
#include "dmSolicitacoesCompras.h"
#include "uCompras.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>
#include <uEventos.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztDBUtils.h>

#include <QDateTime>
#include <QScopeGuard>
#include <QTimeZone>

#include <cmath>

namespace dmCotacao_impl {

const char* const SqlItens =
    "select"
    " ci.row_id cotacao_item_id, ci.*, p.icodforn, p.nestoqatual, p.nestoquemin, p.nestoquemax, e.nestoqatual "
    "nestoqatual_disp_vendas,"
    " p.icodforn cod_ult_forn, f.arazaosocial nome_ult_forn, p.dultimacompra data_ult_compra, p.nprecocompra "
    "preco_ult_compra, coalesce(m.descricao, p.marca) desc_marca"
    "\nfrom"
    " cotacao_itens ci"
    " left join produtos p on (ci.acodproduto = p.acodproduto and p.acodempresa = (select c.acodempresa from cotacao c "
    "where c.row_id = ci.cotacao_id))"
    " left join marcas m on (p.marca_id = m.id)"
    " left join produtos_estoque e on (p.acodproduto = e.acodproduto and e.acodempresa = p.acodempresa and "
    "e.setor_id = :setor_id)"
    " left join fornecedor f on (p.icodforn = f.acodfornecedor)"
    "\nwhere ci.cotacao_id = :cotacao_id";

// The participants of every item of the quotation at once (one detail level
// is what the provider nests): the current item's are shown by a filter.
const char* const SqlFornecedores =
    "select"
    " cf.*, f.arazaosocial, f.afantasia, f.afone, f.aemail, coalesce(f.acgc, f.acpf) cpf_cnpj, case when cf.ganhador "
    "= 'T' then i.pedido_id else null end pedido_id"
    "\nfrom"
    " cotacao_forn cf"
    " inner join cotacao_itens ci on (cf.cotacao_item_id = ci.row_id)"
    " left join fornecedor f on (cf.cod_fornecedor = f.acodfornecedor)"
    " left join itemspedido i on (cf.cotacao_item_id = i.cotacao_item_id)"
    "\nwhere ci.cotacao_id = :cotacao_id";

const QStringList& ColunasLidasItens() {
    static const QStringList c{QStringLiteral("cotacao_item_id"), QStringLiteral("icodforn"),
                               QStringLiteral("nestoqatual"),     QStringLiteral("nestoquemin"),
                               QStringLiteral("nestoquemax"),     QStringLiteral("nestoqatual_disp_vendas"),
                               QStringLiteral("cod_ult_forn"),    QStringLiteral("nome_ult_forn"),
                               QStringLiteral("data_ult_compra"), QStringLiteral("preco_ult_compra"),
                               QStringLiteral("desc_marca")};
    return c;
}

const QStringList& ColunasLidasFornecedores() {
    static const QStringList c{QStringLiteral("arazaosocial"), QStringLiteral("afantasia"), QStringLiteral("afone"),
                               QStringLiteral("aemail"),       QStringLiteral("cpf_cnpj"),  QStringLiteral("pedido_id")};
    return c;
}

bool SemValor(const QVariant& v) { return VarIsClear(v) || v.isNull(); }
// A delta field left untouched answers Unassigned; one emptied answers Null.
bool Mudou(const TField& Campo) { return !VarIsEmpty(Campo.NewValue()); }
QVariant ValorAtual(const TField& Campo) { return Mudou(Campo) ? Campo.NewValue() : Campo.OldValue(); }

QString Hex(uint Valor, int Digitos) { return QString::number(Valor, 16).rightJustified(Digitos, u'0'); }

QString JsonTexto(const QString& Texto) {
    QString r = QStringLiteral("\"");
    for (const QChar c : Texto) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': r += QStringLiteral("\\\""); break;
        case u'\\': r += QStringLiteral("\\\\"); break;
        case u'/': r += QStringLiteral("\\/"); break;
        case u'\b': r += QStringLiteral("\\b"); break;
        case u'\t': r += QStringLiteral("\\t"); break;
        case u'\n': r += QStringLiteral("\\n"); break;
        case u'\f': r += QStringLiteral("\\f"); break;
        case u'\r': r += QStringLiteral("\\r"); break;
        default:
            if (u < 32 || (u >= 128 && u <= 255))
                r += QStringLiteral("\\u00") + Hex(u, 2);
            else if (u > 255)
                r += QStringLiteral("\\u") + Hex(u, 4);
            else
                r += c;
        }
    }
    return r + u'"';
}

QString JsonDataHora(const QDateTime& Quando) {
    const int desvio = Quando.offsetFromUtc() / 60;
    QString fuso = QStringLiteral("Z");
    if (desvio != 0)
        fuso = QString(desvio < 0 ? u'-' : u'+') + QStringLiteral("%1:%2")
                                                          .arg(std::abs(desvio) / 60, 2, 10, QChar(u'0'))
                                                          .arg(std::abs(desvio) % 60, 2, 10, QChar(u'0'));
    return u'"' + Quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + fuso + u'"';
}

QString JsonValor(const QVariant& v) {
    if (SemValor(v)) return QStringLiteral("null");
    if (v.canConvert<TDateTime>() && v.userType() == qMetaTypeId<TDateTime>())
        return JsonDataHora(ToQDateTime(v.value<TDateTime>()));
    if (v.userType() == QMetaType::QDateTime) return JsonDataHora(v.toDateTime());
    if (v.userType() == QMetaType::QDate) return JsonDataHora(v.toDate().startOfDay());
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    default:
        return JsonTexto(v.toString());
    }
}

// qtde travels as a whole number, halves to even.
QVariant QtdeInteira(const QVariant& v) {
    if (SemValor(v)) return QVariant();
    return static_cast<qint64>(std::nearbyint(VarToFloat(v)));
}

QVariant Inteiro(const QVariant& v) { return SemValor(v) ? QVariant() : QVariant(VarToInt(v)); }
QVariant TextoOuNulo(const QVariant& v) {
    return SemValor(v) || VarToStr(v).isEmpty() ? QVariant() : QVariant(VarToStr(v));
}
QVariant Data(const QVariant& v) {
    return SemValor(v) ? QVariant() : QVariant::fromValue(VarToDateTime(v));
}

}  // namespace dmCotacao_impl


QString JsonLogCotacao(const QList<std::pair<QString, QVariant>>& Chaves) {
    QStringList partes;
    for (const auto& [chave, valor] : Chaves) partes << dmCotacao_impl::JsonTexto(chave) + u':' + dmCotacao_impl::JsonValor(valor);
    return u'{' + partes.join(u',') + u'}';
}

TCotacao::TCotacao(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    DSCotacao.setObjectName(QStringLiteral("DSCotacao"));
    qryItens.setObjectName(QStringLiteral("qryItens"));
    qryFornecedores.setObjectName(QStringLiteral("qryFornecedores"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsFornecedores.setObjectName(QStringLiteral("cdsFornecedores"));

    qryDados.SQL().SetText(QStringLiteral("select c.row_id cotacao_id, c.*\nfrom cotacao c"));
    qryDados.Campos = QStringLiteral("c.row_id cotacao_id, c.*");
    qryDados.Tabelas = QStringLiteral("cotacao c");
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);
    DSCotacao.SetDataSet(&qryDados);
    for (TIBQuery* q : {&qryItens, &qryFornecedores}) {
        q->SetDatabase(qryDados.Database());
        q->SetTransaction(qryDados.Transaction());
    }
    qryItens.SQL().SetText(QLatin1String(dmCotacao_impl::SqlItens));
    qryItens.SetDataSource(&DSCotacao);
    qryItens.ParamByName(QStringLiteral("cotacao_id")).SetDataType(ftInteger);
    qryItens.ParamByName(QStringLiteral("setor_id")).SetDataType(ftInteger);
    qryFornecedores.SQL().SetText(QLatin1String(dmCotacao_impl::SqlFornecedores));
    qryFornecedores.ParamByName(QStringLiteral("cotacao_id")).SetDataType(ftInteger);

    for (TDataSetProvider* p : {&dspDados, &dspFornecedores}) {
        p->SetOptions(poIncFieldProps | poPropogateChanges);
        p->SetUpdateMode(upWhereKeyOnly);
    }
    dspDados.AddNestedDetail(qryItens, QStringLiteral("qryItens"));
    dspDados.SetUpdateTableName(QStringLiteral("COTACAO"));
    dspFornecedores.SetUpdateTableName(QStringLiteral("COTACAO_FORN"));
    cdsDados.SetProvider(&dspDados);
    cdsFornecedores.SetProvider(&dspFornecedores);

    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        if (&D == &qryItens) Tabela = QStringLiteral("COTACAO_ITENS");
    };
    const auto somenteLeitura = [](TDeltaDataSet& D, const QStringList& Colunas) {
        for (const QString& c : Colunas)
            if (TField* f = D.FindField(c)) f->SetProviderFlags({});
        D.FieldByName(QStringLiteral("row_id")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
    dspDados.OnUpdateData = [somenteLeitura](QObject*, TDeltaDataSet& D) {
        somenteLeitura(D, {QStringLiteral("cotacao_id")});
        somenteLeitura(D.NestedDataSet(QStringLiteral("qryItens")), dmCotacao_impl::ColunasLidasItens());
    };
    dspFornecedores.OnUpdateData = [somenteLeitura](QObject*, TDeltaDataSet& D) {
        QStringList colunas = dmCotacao_impl::ColunasLidasFornecedores();
        // The offers are the portal's unless the company lets this program change them.
        if (!ConfiguracaoAplicacao ||
            !ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("cotacao.permitir_alterar_preco"), false))
            colunas << QStringLiteral("vr_unit") << QStringLiteral("qtde_disponivel") << QStringLiteral("observacao");
        somenteLeitura(D, colunas);
    };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet& S, TDeltaDataSet& D, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, D, K);
    };
    dspFornecedores.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind K, bool& A) {
        dspFornecedoresBeforeUpdateRecord(D, K, A);
    };
    dspFornecedores.AfterUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind K) {
        if (K == ukInsert) GravarLogFornecedor(D, K);
    };
    // A refused row stops the apply and every change stays pending.
    const auto reconciliar = [this](TClientDataSet&, EReconcileError& E, TUpdateKind K, TReconcileAction& Action) {
        FUltimoErro = E.Message();
        Perguntar(E.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        Action = K == ukDelete ? raCancel : raAbort;
    };
    cdsDados.OnReconcileError = reconciliar;
    cdsFornecedores.OnReconcileError = reconciliar;

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    cdsFornecedores.OnNewRecord = [this](TDataSet& D) { cdsFornecedoresNewRecord(D); };
    cdsFornecedores.BeforeInsert = [this](TDataSet& D) { cdsFornecedoresBeforeInsert(D); };
    cdsFornecedores.BeforeEdit = [this](TDataSet&) {
        if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    };
    cdsFornecedores.BeforePost = [this](TDataSet& D) { cdsFornecedoresBeforePost(D); };
    cdsFornecedores.BeforeDelete = [this](TDataSet& D) { cdsFornecedoresBeforeDelete(D); };
    cdsFornecedores.OnFilterRecord = [this](TDataSet& D, bool& Aceitar) {
        Aceitar = cdsItens && cdsItens->Active() && !cdsItens->IsEmpty() &&
                  D.FieldByName(QStringLiteral("cotacao_item_id")).AsInteger() ==
                      cdsItens->FieldByName(QStringLiteral("row_id")).AsInteger();
    };
}

TCotacao::~TCotacao() {
    // The handlers reach into this object, whose members go first.
    const auto soltar = [](TDataSet& D) {
        D.AfterOpen = D.OnNewRecord = D.BeforePost = D.AfterPost = D.BeforeDelete = D.BeforeInsert = D.BeforeEdit =
            D.AfterScroll = nullptr;
        D.OnFilterRecord = nullptr;
    };
    if (cdsItens) soltar(*cdsItens);
    for (TClientDataSet* c : {&cdsDados, &cdsFornecedores}) {
        soltar(*c);
        c->OnReconcileError = nullptr;
        c->Close();
    }
    for (TDataSetProvider* p : {&dspDados, &dspFornecedores}) {
        p->OnUpdateData = nullptr;
        p->AfterUpdateRecord = nullptr;
        p->BeforeUpdateRecord = nullptr;
        p->OnGetTableName = nullptr;
    }
}

TDataSet& TCotacao::GetDataSet() { return cdsDados; }

bool TCotacao::Abrir(const QString& Condicao, const QVariantMap& Parametros) {
    cdsFornecedores.Close();
    qryItens.ParamByName(QStringLiteral("setor_id")).SetAsInteger(uCompras::SetorEstoqueCompras(Ctx));
    QVariantMap parametros = Parametros;
    parametros.insert(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    AbrirComCondicoes({QStringLiteral("c.acodempresa = :acodempresa"), Condicao}, parametros);
    AbrirFornecedores();
    RemoverRepetidos();
    return !cdsDados.IsEmpty();
}

bool TCotacao::FindByKey(const QVariant& Key) {
    if (dmCotacao_impl::SemValor(Key)) return Abrir(QStringLiteral("c.row_id is null"), {});
    return Abrir(QStringLiteral("c.row_id = :row_id"), {{QStringLiteral("row_id"), VarToInt(Key)}});
}

bool TCotacao::FindAll(const QString&, int) { return Abrir(QStringLiteral("1 = 1"), {}); }

bool TCotacao::CheckExist(const QVariant& Key) {
    return !dmCotacao_impl::SemValor(Key) && ExisteChave(QStringLiteral("cotacao"), QStringLiteral("row_id"), VarToInt(Key));
}

bool TCotacao::Localizar(const QVariant& Codigo) {
    if (dmCotacao_impl::SemValor(Codigo) || VarToInt(Codigo) == -1) return Abrir(QStringLiteral("c.codigo is null"), {});
    return Abrir(QStringLiteral("c.codigo = :codigo"), {{QStringLiteral("codigo"), VarToInt(Codigo)}});
}

void TCotacao::CarregarFornecedor(TField& Sender) {
    if (FCarregando || FCarregandoFornecedor) return;
    FCarregandoFornecedor = true;
    const auto fim = qScopeGuard([this] { FCarregandoFornecedor = false; });
    GetLogger()->Debug(QStringLiteral("Carregando dados do participante..."));
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral(
        "select f.arazaosocial, f.afantasia, f.afone, coalesce(f.acgc, f.acpf) cpf_cnpj, f.atipo, f.aemail, f.cod_pais "
        "from fornecedor f where f.acodfornecedor = :codigo and f.acodempresa = :acodempresa "));
    Q->ParamByName(QStringLiteral("codigo")).SetValue(Sender.Value());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    TDataSet& D = *Sender.DataSet();
    const QStringList colunas{QStringLiteral("arazaosocial"), QStringLiteral("afantasia"), QStringLiteral("aemail"),
                              QStringLiteral("afone")};
    if (Q->IsEmpty()) {
        Sender.Clear();
        for (const QString& c : colunas) D.FieldByName(c).Clear();
        D.FieldByName(QStringLiteral("cpf_cnpj")).Clear();
        Perguntar(QStringLiteral("Fornecedor não cadastrado!"), QStringLiteral("Fornecedor"), MB_OK | MB_ICONERROR);
        return;
    }
    for (const QString& c : colunas) D.FieldByName(c).SetValue(Q->FieldByName(c).Value());
    TField& documento = D.FieldByName(QStringLiteral("cpf_cnpj"));
    if (Q->FieldByName(QStringLiteral("cod_pais")).AsString() != QLatin1String("1058"))
        documento.Clear();
    else
        documento.SetValue(Q->FieldByName(QStringLiteral("cpf_cnpj")).Value());
    GetLogger()->Debug(QStringLiteral("Dados do participante carregados com sucesso"));
}

void TCotacao::LigarCamposItens() {
    cdsItens->FieldByName(QStringLiteral("acodproduto")).OnSetText = [](TField& F, const QString& Texto) {
        uCompras::FormatarCodigoProduto(F, Texto);
    };
    for (const char* c : {"acodproduto", "areferencia", "acodbarras"}) {
        TField& campo = cdsItens->FieldByName(QLatin1String(c));
        campo.OnValidate = [this](TField& F) { VerificarSeProdutoCadastrado(F); };
        campo.OnChange = [this](TField& F) { CarregarProduto(F); };
    }
}

void TCotacao::VerificarSeProdutoCadastrado(TField& Sender) {
    if (FCarregando || Sender.AsString().trimmed().isEmpty()) return;
    GetLogger()->Enter(QStringLiteral("TCotacao.DoVerificarSeProdutoCadastrado()"));
    const auto sair = qScopeGuard([] { GetLogger()->Leave(); });
    IConsultaPtr Q = NovaConsultaNoContexto();
    // The column name comes from this object's own fields, never from input.
    Q->GetSQL().SetText(QStringLiteral("select count(*) from produtos where %1 = :codigo and acodempresa = :acodempresa")
                            .arg(Sender.FieldName()));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Sender.AsString());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    if (Q->Fields()[0].AsInteger() == 0) throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
}

void TCotacao::CarregarProduto(TField& Sender) {
    if (FCarregando || FCarregandoProduto) return;
    FCarregandoProduto = true;
    const auto fim = qScopeGuard([this] { FCarregandoProduto = false; });
    TDataSet& D = *Sender.DataSet();
    if (Sender.AsString().trimmed().isEmpty()) {
        for (const char* c : {"nestoqatual", "nestoqatual_disp_vendas", "nestoquemin", "nestoquemax", "areferencia",
                              "acodbarras", "acodproduto", "adescricao", "aunidade", "cod_ult_forn", "nome_ult_forn",
                              "data_ult_compra", "preco_ult_compra"})
            D.FieldByName(QLatin1String(c)).Clear();
        return;
    }
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral(
            "with p as \n (select\n    p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, p.icodforn, "
            "p.nestoqatual, e.nestoqatual nestoqatual_disp_vendas, \n    p.nestoquemin, p.nestoquemax, p.icodforn "
            "cod_ult_forn, f.arazaosocial nome_ult_forn, \n    p.dultimacompra data_ult_compra, p.nprecocompra "
            "preco_ult_compra, coalesce(m.descricao, p.marca) desc_marca\n  from\n   produtos p\n   inner join "
            "produtos_estoque e on (p.acodproduto = e.acodproduto and e.acodempresa = p.acodempresa)\n   left join "
            "fornecedor f on (p.icodforn = "
            "f.acodfornecedor)\n   left join marcas m on (p.marca_id = m.id)\n  where\n    p.%1 = :codigo\n    and "
            "e.setor_id = :setor_id and p.acodempresa = :acodempresa\n)\nselect first 1 p.*, pu.unidade aunidade "
            "from p left join produtos_unidades pu on (p.acodproduto = pu.acodproduto)")
            .arg(Sender.FieldName().toLower()));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Sender.AsString());
    Q->ParamByName(QStringLiteral("setor_id")).SetAsInteger(uCompras::SetorEstoqueCompras(Ctx));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    if (Q->IsEmpty()) return;
    if (!EmEdicao(D)) D.Edit();
    for (const char* c : {"icodforn", "nestoqatual", "nestoqatual_disp_vendas", "nestoquemin", "nestoquemax",
                          "areferencia", "acodbarras", "acodproduto", "adescricao", "cod_ult_forn", "nome_ult_forn",
                          "data_ult_compra", "preco_ult_compra", "desc_marca", "aunidade"})
        D.FieldByName(QLatin1String(c)).SetValue(Q->FieldByName(QLatin1String(c)).Value());
    TField& qtde = D.FieldByName(QStringLiteral("qtde"));
    qtde.SetAsFloat(std::max(qtde.AsFloat(), QtdeSolicitadaAprovada(Q->FieldByName("acodproduto").AsString())));
}

void TCotacao::AbrirFornecedores() {
    FNumItens.clear();
    if (cdsDados.IsEmpty()) {
        qryFornecedores.ParamByName(QStringLiteral("cotacao_id")).Clear();
    } else {
        qryFornecedores.ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(GetId());
        for (cdsItens->First(); !cdsItens->Eof(); cdsItens->Next())
            FNumItens.insert(cdsItens->FieldByName(QStringLiteral("row_id")).AsInteger(),
                             cdsItens->FieldByName(QStringLiteral("num_item")).AsInteger());
        cdsItens->First();
    }
    cdsFornecedores.Close();
    cdsFornecedores.Open();
    for (const auto& Campo : cdsFornecedores.Fields()) Campo->SetRequired(false);
    cdsFornecedores.FieldByName(QStringLiteral("cod_fornecedor")).SetDisplayFormat(QStringLiteral("000000"));
    cdsFornecedores.FieldByName(QStringLiteral("vr_unit")).SetDisplayFormat(QStringLiteral("###,##0.00"));
    cdsFornecedores.FieldByName(QStringLiteral("cod_fornecedor")).OnChange = [this](TField& F) {
        CarregarFornecedor(F);
    };
    FiltrarFornecedores();
}

void TCotacao::FiltrarFornecedores() {
    if (!cdsFornecedores.Active()) return;
    cdsFornecedores.SetFiltered(false);
    cdsFornecedores.SetFiltered(true);
}

void TCotacao::RemoverRepetidos() {
    if (!cdsItens || cdsItens->IsEmpty()) return;
    // The deletions stay pending and reach the database with the next save.
    const bool carregando = FCarregando;
    FCarregando = true;
    const auto restaurar = qScopeGuard([&] { FCarregando = carregando; });
    const auto removerDe = [](TDataSet& D, const QString& Coluna, const std::function<void()>& Excluir) {
        bool repetido = true;
        while (repetido) {
            repetido = false;
            QStringList vistos;
            for (D.First(); !D.Eof(); D.Next()) {
                const QString valor = D.FieldByName(Coluna).AsString();
                if (vistos.contains(valor)) {
                    Excluir();
                    repetido = true;
                    break;
                }
                vistos << valor;
            }
        }
        D.First();
    };
    removerDe(*cdsItens, QStringLiteral("acodproduto"), [this] { cdsItens->Delete(); });
    FiltrarFornecedores();
    removerDe(cdsFornecedores, QStringLiteral("cod_fornecedor"), [this] { cdsFornecedores.Delete(); });
}

QString TCotacao::GetStatus() { return cdsDados.FieldByName(QStringLiteral("status")).AsString(); }
int TCotacao::GetId() { return cdsDados.FieldByName(QStringLiteral("row_id")).AsInteger(); }
int TCotacao::GetCodigo() { return cdsDados.FieldByName(QStringLiteral("codigo")).AsInteger(); }
QString TCotacao::GetDescricao() { return cdsDados.FieldByName(QStringLiteral("descricao")).AsString(); }
bool TCotacao::GetGanhadoresDefinidos() {
    return cdsDados.FieldByName(QStringLiteral("ganhadores_definidos")).AsString() == QLatin1String("T");
}

int TCotacao::CotacaoEmAndamento() {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select c.codigo\nfrom cotacao c \nwhere c.status in ('A','E') and c.acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    return Q->IsEmpty() ? 0 : Q->Fields()[0].AsInteger();
}

bool TCotacao::ProdutoEmCotacaoAberta(const QString& CodProduto) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from cotacao c \n inner join cotacao_itens ci on (c.row_id = ci.cotacao_id) "
                       "\n where c.status in ('A','E') \n and ci.acodproduto = :acodproduto and c.acodempresa = "
                       ":acodempresa"));
    Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

double TCotacao::QtdeSolicitadaAprovada(const QString& CodProduto) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select sum(sc.qtde) qtde from solicitacoes_compras sc where sc.codigo_produto "
                                       "= :codigo_produto and sc.status = 'A' and sc.status_aprov = 'A' and "
                                       "sc.acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("codigo_produto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    return Q->Fields()[0].AsFloat();
}

QString TCotacao::DescricaoStatus(const QString& Status) {
    if (Status == QLatin1String("A")) return QStringLiteral("Aberta");
    if (Status == QLatin1String("E")) return QStringLiteral("Em andamento");
    if (Status == QLatin1String("F")) return QStringLiteral("Finalizada");
    if (Status == QLatin1String("C")) return QStringLiteral("Cancelada");
    return {};
}

void TCotacao::AlterarStatus(const QString& Status) {
    FindByKey(GetId());
    cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("status")).SetAsString(Status);
    cdsDados.Post();
    if (ApplyUpdates() != 0)
        throw EOperacaoInvalida(QStringLiteral("Ocorreu um erro ao tentar atualizar o status da cotação"));
    GetLogger()->Debug(QStringLiteral("Alterado o status da cotação p/ \"%1\"").arg(Status));
    FindByKey(GetId());
}

void TCotacao::Commit() { Ctx.Transaction->CommitRetaining(); }
void TCotacao::Rollback() { Ctx.Transaction->RollbackRetaining(); }

void TCotacao::Cancelar() {
    if (!cdsDados.Active() || cdsDados.IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Não há uma cotação selecionada, no momento"));
    if (GetStatus() != QLatin1String("A") && GetStatus() != QLatin1String("E"))
        throw uAppCore::EValidationError(
            QStringLiteral("Não é possível cancelar uma cotação que não esteja em aberto ou em andamento"));
    GravarStatus(QStringLiteral("C"), {});
}

void TCotacao::GravarStatus(const QString& Status, const std::function<void(int Id)>& Antes) {
    const int id = GetId();
    try {
        cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("status")).SetAsString(Status);
        if (Antes) Antes(id);
        Post();
        Commit();
    } catch (...) {
        Rollback();
        FindByKey(id);
        throw;
    }
    FindByKey(id);
}

void TCotacao::Finalizar() {
    if (!cdsDados.Active() || cdsDados.IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Não há uma cotação selecionada no momento"));
    if (GetStatus() != QLatin1String("E"))
        throw uAppCore::EValidationError(
            Format(QStringLiteral("A cotação só pode ser finalizada quando estiver em andamento. No momento ela está %s"),
                   {DescricaoStatus(GetStatus())}));
    const int id = GetId();
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cotacao_forn cf inner join cotacao_itens ci on "
                                       "(cf.cotacao_item_id = ci.row_id) where ci.cotacao_id = :id and cf.vr_unit is "
                                       "not null"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    Q->Open();
    if (Q->Fields()[0].AsInteger() == 0)
        throw uAppCore::EValidationError(
            QStringLiteral("Para finalizar a cotação, é necessário que pelo menos um fornecedor tenha informado preços. "
                           "Caso contrário, você pode optar por cancelar."));
    GravarStatus(QStringLiteral("F"), [this](int Id) {
        IConsultaPtr semPreco = NovaConsultaNoContexto();
        semPreco->GetSQL().SetText(QStringLiteral(
            "select sc.id, cf.cotacao_item_id, ci.acodproduto\nfrom\n cotacao_forn cf\n inner join cotacao_itens ci "
            "on (cf.cotacao_item_id = ci.row_id)\n inner join cotacao c on (c.row_id = ci.cotacao_id)\n inner join "
            "solicitacoes_compras sc on (ci.acodproduto = sc.codigo_produto and sc.acodempresa = c.acodempresa)\nwhere\n ci.cotacao_id = :cotacao_id and sc.status = 'P'\ngroup by\n 1, 2, "
            "3\nhaving sum(\n    case \n        when vr_unit is not null and vr_unit > 0 then 1\n        else 0\n    "
            "end\n) = 0"));
        semPreco->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(Id);
        semPreco->Open();
        for (; !semPreco->Eof(); semPreco->Next())
            TSolicitacoesCompras::VoltarParaAberta(
                semPreco->Fields()[0].AsInteger(),
                Format(QStringLiteral("Nenhum fornecedor informou preço na Cotação No.: %.9d"), {GetCodigo()}), Ctx);
    });
}

void TCotacao::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("codigo")).SetDisplayFormat(QStringLiteral("000000"));
    DataSet.FieldByName(QStringLiteral("datahora")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    DataSet.FieldByName(QStringLiteral("data_termino")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    TClientDataSet& itens = cdsDados.NestedDataSet(QStringLiteral("qryItens"));
    if (cdsItens != &itens) {
        cdsItens = &itens;
        cdsItens->OnNewRecord = [this](TDataSet& D) { cdsItensNewRecord(D); };
        cdsItens->BeforePost = [this](TDataSet& D) { cdsItensBeforePost(D); };
        cdsItens->BeforeDelete = [this](TDataSet& D) { cdsItensBeforeDelete(D); };
        cdsItens->BeforeEdit = [this](TDataSet&) {
            if (cdsDados.State() == dsBrowse) cdsDados.Edit();
        };
        cdsItens->AfterScroll = [this](TDataSet& D) { cdsItensAfterScroll(D); };
        cdsItens->AfterPost = [this](TDataSet& D) {
            FiltrarFornecedores();
            CarregarFornecedores(D.FieldByName(QStringLiteral("acodproduto")).AsString(),
                                 Config ? Config->GetTipoIncFornAutoCotacao() : 0);
        };
    }
    if (cdsItens->Active()) {
        LigarCamposItens();
        for (const auto& Campo : cdsItens->Fields()) Campo->SetRequired(false);
        cdsItens->FieldByName(QStringLiteral("cod_ult_forn")).SetDisplayFormat(QStringLiteral("000000"));
        cdsItens->FieldByName(QStringLiteral("data_ult_compra")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }
}

void TCotacao::cdsDadosNewRecord(TDataSet& DataSet) {
    const int dias = Config ? Config->GetDiasValidadeCotacao() : 0;
    DataSet.FieldByName(QStringLiteral("datahora")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("data_termino")).SetAsDateTime(DateOf(Now() + dias));
    DataSet.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("A"));
    DataSet.FieldByName(QStringLiteral("ganhadores_definidos")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TCotacao::cdsDadosBeforePost(TDataSet& DataSet) {
    const TField& termino = DataSet.FieldByName(QStringLiteral("data_termino"));
    const TField& inicio = DataSet.FieldByName(QStringLiteral("datahora"));
    if (!termino.IsNull() && !inicio.IsNull() && DateOf(termino.AsDateTime()) < DateOf(inicio.AsDateTime()))
        throw uAppCore::EValidationError(
            QStringLiteral("A data do término não pode ser menor que a data de início. Verifique e tente novamente"));
}

void TCotacao::cdsDadosBeforeDelete(TDataSet&) {
    if (GetStatus() == QLatin1String("F") || GetStatus() == QLatin1String("C"))
        throw uAppCore::EValidationError(QStringLiteral("Não é possível excluir uma cotação que não esteja em aberto"));
    FCodigoExcluido = cdsDados.FieldByName(QStringLiteral("codigo")).Value();
    cdsFornecedores.SetFiltered(false);
    while (!cdsFornecedores.IsEmpty()) cdsFornecedores.Delete();
    while (!cdsItens->IsEmpty()) cdsItens->Delete();
    FiltrarFornecedores();
}

void TCotacao::ExigirSupervisor() {
    if (UsuarioLogado && UsuarioLogado->GetSupervisor()) return;
    throw ESecurityError(QStringLiteral("Acesso Negado! Somente o supervisor tem acesso a essa opção."));
}

void TCotacao::cdsItensNewRecord(TDataSet& DataSet) {
    int id = 0;
    int num = 0;
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        id = std::max(id, copia.FieldByName(QStringLiteral("row_id")).AsInteger());
        num = std::max(num, copia.FieldByName(QStringLiteral("num_item")).AsInteger());
    }
    DataSet.FieldByName(QStringLiteral("row_id")).SetAsInteger(id + 1);
    DataSet.FieldByName(QStringLiteral("cotacao_item_id")).SetAsInteger(id + 1);
    DataSet.FieldByName(QStringLiteral("num_item")).SetAsInteger(num + 1);
    DataSet.FieldByName(QStringLiteral("qtde")).SetAsFloat(1);
    for (const char* c : {"nestoqatual", "nestoqatual_disp_vendas", "nestoquemin", "nestoquemax"})
        DataSet.FieldByName(QLatin1String(c)).SetAsFloat(0);
}

void TCotacao::cdsItensBeforePost(TDataSet& DataSet) {
    const auto texto = [&DataSet](const char* c) { return DataSet.FieldByName(QLatin1String(c)).AsString(); };
    const QString produto = Format(QStringLiteral("Produto: %s (%s) - %s\r\n"),
                                   {texto("acodproduto"), texto("areferencia"), texto("adescricao")});
    const QString unidade = texto("aunidade").trimmed();
    if (unidade.isEmpty())
        throw uAppCore::EValidationError(
            produto + QStringLiteral("Detalhes: A unidade de compra no cadastro do produto deve ser informada."));
    if (unidade.size() > 6)
        throw uAppCore::EValidationError(
            produto + QStringLiteral("A unidade de compra não pode ter mais que 06(seis) caracteres."));
    if (DataSet.FieldByName(QStringLiteral("qtde")).AsFloat() <= 0.0001)
        throw uAppCore::EValidationError(produto +
                                         QStringLiteral("Detalhes: A quantidade informada do produto é inválida."));
    if (DataSet.State() != dsInsert || FCarregando) return;
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    const int atual = DataSet.FieldByName(QStringLiteral("row_id")).AsInteger();
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (copia.FieldByName(QStringLiteral("row_id")).AsInteger() == atual ||
            copia.FieldByName(QStringLiteral("acodproduto")).AsString() != texto("acodproduto"))
            continue;
        const int outro = copia.FieldByName(QStringLiteral("row_id")).AsInteger();
        DataSet.Cancel();
        DataSet.Locate(QStringLiteral("row_id"), outro);
        DataSet.Edit();
        throw uAppCore::EValidationError(produto + QStringLiteral("Detalhes: Já consta na cotação."));
    }
}

void TCotacao::CarregarFornecedores(const QString& CodProduto, int Origem) {
    if (FCarregando || Origem <= 0 || Origem > 7 || CodProduto.trimmed().isEmpty()) return;
    const QString ultimo = QStringLiteral(
        "select icodforn acodfornecedor from produtos p inner join fornecedor f on (p.icodforn = f.acodfornecedor) "
        "where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa and f.acgc is not null and f.aemail is not "
        "null");
    const auto vinculo = [](const char* Juncao, const char* Coluna) {
        return QStringLiteral("select %1 acodfornecedor from produtos p %2 inner join fornecedor f on (%1 = "
                              "f.acodfornecedor) where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa and "
                              "f.acgc is not null and f.aemail is not null")
            .arg(QLatin1String(Coluna), QLatin1String(Juncao));
    };
    QString outros;
    if (Origem == 2 || Origem == 3)
        outros = vinculo(" inner join produtos_fornecedores pf on (p.acodproduto = pf.acodproduto and pf.acodempresa = "
                         "p.acodempresa)", "pf.acodfornecedor");
    else if (Origem == 4 || Origem == 5)
        outros = vinculo(" inner join fornecedores_classes fc on (p.aclasse = fc.classe_id)", "fc.fornecedor_id");
    else if (Origem == 6 || Origem == 7)
        outros = vinculo(" inner join marcas_fornecedores mf on (p.marca_id = mf.marca_id)", "mf.cod_fornecedor");
    QString sql = Origem == 1 ? ultimo : outros;
    if (Origem % 2 == 1 && Origem > 1) sql = ultimo + QStringLiteral(" union ") + outros;  // union drops repeats
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(sql);
    Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    for (; !Q->Eof(); Q->Next()) {
        const int fornecedor = Q->Fields()[0].AsInteger();
        if (cdsFornecedores.Locate(QStringLiteral("cod_fornecedor"), fornecedor)) continue;
        cdsFornecedores.Append();
        cdsFornecedores.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(fornecedor);
        cdsFornecedores.Post();
    }
}

void TCotacao::cdsItensBeforeDelete(TDataSet&) {
    ExigirSupervisor();
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    // The item's participants go with it.
    FiltrarFornecedores();
    while (!cdsFornecedores.IsEmpty()) cdsFornecedores.Delete();
}

void TCotacao::cdsItensAfterScroll(TDataSet& DataSet) {
    FiltrarFornecedores();
    if (FCarregando || DataSet.FieldByName(QStringLiteral("icodforn")).IsNull() || cdsFornecedores.IsEmpty()) return;
    cdsFornecedores.Locate(QStringLiteral("cod_fornecedor"), DataSet.FieldByName(QStringLiteral("icodforn")).Value());
}

void TCotacao::cdsFornecedoresBeforeInsert(TDataSet&) {
    if (GetStatus() == QLatin1String("F") || GetStatus() == QLatin1String("C"))
        throw uAppCore::EValidationError(
            QStringLiteral("Não é possível alterar uma cotação finalizada ou cancelada"));
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TCotacao::cdsFornecedoresNewRecord(TDataSet& DataSet) {
    int id = 0;
    TClientDataSet copia;
    copia.CloneCursor(cdsFornecedores, true);
    for (copia.First(); !copia.Eof(); copia.Next())
        id = std::max(id, copia.FieldByName(QStringLiteral("row_id")).AsInteger());
    DataSet.FieldByName(QStringLiteral("row_id")).SetAsInteger(id + 1);
    DataSet.FieldByName(QStringLiteral("cotacao_item_id"))
        .SetAsInteger(cdsItens->FieldByName(QStringLiteral("row_id")).AsInteger());
    DataSet.FieldByName(QStringLiteral("ganhador")).SetAsString(QStringLiteral("F"));
}

void TCotacao::cdsFornecedoresBeforePost(TDataSet& DataSet) {
    if (IncluindoSolicitacoes) return;
    if (DataSet.FieldByName(QStringLiteral("cpf_cnpj")).IsNull() || DataSet.FieldByName(QStringLiteral("aemail")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral(
            "Não é possível incluir um fornecedor na cotação se este não tiver CNPJ e email cadastrados"));
}

void TCotacao::cdsFornecedoresBeforeDelete(TDataSet&) {
    ExigirSupervisor();
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TCotacao::DefinirGanhador(int CodFornecedor) {
    const QVariant posicao = cdsFornecedores.IsEmpty() ? QVariant() : cdsFornecedores.FieldByName(QStringLiteral("row_id")).Value();
    const auto restaurar = qScopeGuard([&] {
        if (!posicao.isNull()) cdsFornecedores.Locate(QStringLiteral("row_id"), posicao);
    });
    for (cdsFornecedores.First(); !cdsFornecedores.Eof(); cdsFornecedores.Next()) {
        const bool vence = cdsFornecedores.FieldByName(QStringLiteral("cod_fornecedor")).AsInteger() == CodFornecedor;
        const bool venceu = cdsFornecedores.FieldByName(QStringLiteral("ganhador")).AsString() == QLatin1String("T");
        if (vence == venceu) continue;
        cdsFornecedores.Edit();
        cdsFornecedores.FieldByName(QStringLiteral("ganhador"))
            .SetAsString(vence ? QStringLiteral("T") : QStringLiteral("F"));
        cdsFornecedores.Post();
    }
}

void TCotacao::DefinirGanhadoresPeloMenorPreco(int CotacaoId, TDBContext Ctx) {
    IConnectionSessionPtr sessao;
    if (!Ctx.Transaction) {
        sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        Ctx = sessao->Contexto();
    }
    IConsultaPtr Q = ::NovaConsultaNoContexto(Ctx);
    TIBTransaction& transacao = *Ctx.Transaction;
    try {
        Q->GetSQL().SetText(QStringLiteral(
            "merge into cotacao_forn d\nusing (\n    select cf.row_id cotacao_forn_id\n    from cotacao_forn cf\n"
            "      inner join cotacao_itens ci on (ci.row_id = cf.cotacao_item_id)\n    where ci.cotacao_id = "
            ":cotacao_id\n  ) s on (d.row_id = s.cotacao_forn_id)\nwhen matched then update set ganhador = 'F'"));
        Q->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(CotacaoId);
        Q->Execute();
        Q->GetSQL().SetText(QStringLiteral(
            "merge into cotacao_forn d using\n (\n  select cotacao_forn_id\n  from (\n    select cf.row_id "
            "cotacao_forn_id, row_number() over(partition by cf.cotacao_item_id order by vr_unit) ranking\n    from "
            "cotacao_forn cf\n      inner join cotacao_itens ci on (ci.row_id = cf.cotacao_item_id)\n    where "
            "cf.vr_unit > 0 and ci.cotacao_id = :cotacao_id\n  ) ofertas\n  where ranking = 1\n ) ganhadores on "
            "(d.row_id = ganhadores.cotacao_forn_id)\nwhen matched then update set ganhador = 'T'"));
        Q->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(CotacaoId);
        Q->Execute();
        Q->GetSQL().SetText(
            QStringLiteral("update cotacao set ganhadores_definidos = 'T' where row_id = :cotacao_id"));
        Q->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(CotacaoId);
        Q->Execute();
        if (Q->RowsAffected() == 0)
            throw uAppCore::EValidationError(
                QStringLiteral("Erro: Registro não localizado! Não foi possível definir os ganhadores"));
        transacao.CommitRetaining();
    } catch (...) {
        transacao.RollbackRetaining();
        throw;
    }
}

int TCotacao::ApplyUpdates() {
    if (EmEdicao(cdsDados)) cdsDados.Post();
    if (cdsItens && EmEdicao(*cdsItens)) cdsItens->Post();
    if (EmEdicao(cdsFornecedores)) cdsFornecedores.Post();
    FAplicando = true;
    FIdsItens.clear();
    // A deleted quotation's lines still name it in their audit and history lines.
    FCodigoGravado = cdsDados.IsEmpty() ? FCodigoExcluido : cdsDados.FieldByName(QStringLiteral("codigo")).Value();
    FLogger = std::make_unique<TSysEventLogger>(*Ctx.Database, *Ctx.Transaction);
    const auto fim = qScopeGuard([this] {
        FAplicando = false;
        FLogger.reset();
    });
    if (cdsItens && cdsItens->Active()) {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            FNumItens.insert(copia.FieldByName(QStringLiteral("row_id")).AsInteger(),
                             copia.FieldByName(QStringLiteral("num_item")).AsInteger());
    }
    // The apply merges the rows back and moves the items' cursor: the user
    // stays on the item (its new id when it was new) he was on.
    const int itemAtual = cdsItens && cdsItens->Active() && !cdsItens->IsEmpty()
                              ? cdsItens->FieldByName(QStringLiteral("row_id")).AsInteger()
                              : 0;
    int erros = cdsDados.ChangeCount() > 0 ? cdsDados.ApplyUpdates(0) : 0;
    if (erros == 0 && cdsFornecedores.ChangeCount() > 0) erros = cdsFornecedores.ApplyUpdates(0);
    if (itemAtual != 0 && cdsItens->Active())
        cdsItens->Locate(QStringLiteral("row_id"), FIdsItens.value(itemAtual, itemAtual));
    FiltrarFornecedores();
    return erros;
}

void TCotacao::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                          TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    TField& id = DeltaDS.FieldByName(QStringLiteral("row_id"));
    if (&SourceDS == &qryDados && UpdateKind == ukInsert) {
        if (dmCotacao_impl::SemValor(id.NewValue()))
            id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("gen_tbl_cotacao_id"), 1));
        TField& codigo = DeltaDS.FieldByName(QStringLiteral("codigo"));
        if (dmCotacao_impl::SemValor(codigo.NewValue())) {
            TSequencias sequencias(*Ctx.Database, *Ctx.Transaction);
            codigo.SetNewValue(
                sequencias.ProximoValorSequencia(QStringLiteral("ult_cotacao"), CodigoEmpresaAtual(), 1));
        }
        FCodigoGravado = codigo.NewValue();
    } else if (&SourceDS == &qryDados && UpdateKind == ukDelete) {
        GravarLogSistemaNaTransacao(
            Format(QStringLiteral("Cotação excluída: N°: %.9d-%s"),
                   {VarToInt(DeltaDS.FieldByName(QStringLiteral("codigo")).OldValue()),
                    VarToStr(DeltaDS.FieldByName(QStringLiteral("descricao")).OldValue())}),
            3, *Ctx.Transaction);
    } else if (&SourceDS == &qryItens && UpdateKind == ukInsert) {
        const int temporario = VarToInt(id.NewValue());
        const int novo = Connection->ProximoValorGerador(QStringLiteral("gen_tbl_cotacao_itens_id"), 1);
        id.SetNewValue(novo);
        FIdsItens.insert(temporario, novo);
        FNumItens.insert(novo, VarToInt(DeltaDS.FieldByName(QStringLiteral("num_item")).NewValue()));
        DeltaDS.FieldByName(QStringLiteral("cotacao_id"))
            .SetNewValue(dmCotacao_impl::ValorAtual(DeltaDS.Master()->FieldByName(QStringLiteral("row_id"))));
        SolicitacoesIncluidas(VarToStr(dmCotacao_impl::ValorAtual(DeltaDS.FieldByName(QStringLiteral("acodproduto")))));
    } else if (&SourceDS == &qryItens && UpdateKind == ukDelete) {
        GravarLogSistemaNaTransacao(
            Format(QStringLiteral("Item da cotação N°: %.9d, excluído. Item: %s-%s"),
                   {VarToInt(FCodigoGravado), VarToStr(DeltaDS.FieldByName(QStringLiteral("acodproduto")).OldValue()),
                    VarToStr(DeltaDS.FieldByName(QStringLiteral("adescricao")).OldValue()).trimmed()}),
            3, *Ctx.Transaction);
        SolicitacaoRemovida(VarToStr(DeltaDS.FieldByName(QStringLiteral("acodproduto")).OldValue()));
    }
}

void TCotacao::SolicitacoesIncluidas(const QString& CodProduto) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral(
        "select\n sc.id, sc.status, i.pedido_id \nfrom \n solicitacoes_compras sc \n left join "
        "itemspedido_solicitacoes i on (sc.id = i.solicitacao_compra_id)\n left join pedidos p on (i.pedido_id = "
        "p.id)\nwhere \n sc.codigo_produto = :codigo_produto and \n sc.status in ('A','P') and \n "
        "sc.status_aprov = 'A' and \n(i.pedido_id is null or p.status = 'C') and sc.acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("codigo_produto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    const QString texto = Format(QStringLiteral("Inclusão na cotação No.: %.9d"), {VarToInt(FCodigoGravado)});
    for (; !Q->Eof(); Q->Next()) {
        const int id = Q->Fields()[0].AsInteger();
        if (Q->Fields()[1].AsString() == QLatin1String("A"))
            TSolicitacoesCompras::MarcarEmProcesso(id, texto, Ctx);
        else
            TSolicitacoesCompras::GravarHistorico(id, texto, Ctx, -1, QStringLiteral("P"));
    }
}

void TCotacao::SolicitacaoRemovida(const QString& CodProduto) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral(
        "select sc.id sc_id, count(*) qtd_reg\nfrom cotacao_itens ci\n inner join cotacao c on (ci.cotacao_id = "
        "c.row_id)\n inner join solicitacoes_compras sc on (ci.acodproduto = sc.codigo_produto and sc.acodempresa = "
        "c.acodempresa) \nwhere ci.acodproduto = :acodproduto and c.status in ('A','E') and c.acodempresa = "
        ":acodempresa\ngroup by sc.id"));
    Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    if (Q->IsEmpty()) return;
    const int id = Q->FieldByName(QStringLiteral("sc_id")).AsInteger();
    const QString texto = Format(QStringLiteral("Item removido da cotação No.: %.9d"), {VarToInt(FCodigoGravado)});
    // The only item of an open quotation with this product: the request is open again.
    if (Q->FieldByName(QStringLiteral("qtd_reg")).AsInteger() == 1)
        TSolicitacoesCompras::VoltarParaAberta(id, texto, Ctx);
    else
        TSolicitacoesCompras::GravarHistorico(id, texto, Ctx);
}

void TCotacao::dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const auto v = [&DeltaDS](const char* c) { return dmCotacao_impl::ValorAtual(DeltaDS.FieldByName(QLatin1String(c))); };
    const auto antigo = [&DeltaDS](const char* c) { return DeltaDS.FieldByName(QLatin1String(c)).OldValue(); };
    const auto k = [](const char* c, const QVariant& x) { return std::pair<QString, QVariant>(QLatin1String(c), x); };
    if (&SourceDS == &qryDados) {
        const QVariant id = dmCotacao_impl::Inteiro(v("row_id"));
        const QVariant codigo = dmCotacao_impl::Inteiro(v("codigo"));
        if (UpdateKind == ukInsert) {
            GravarLog(QStringLiteral("COTACAO"), QStringLiteral("I"),
                      {k("cotacao_id", id), k("status", v("status")), k("num_cotacao", codigo),
                       k("descricao", v("descricao")), k("datahora", dmCotacao_impl::Data(v("datahora"))),
                       k("data_termino", dmCotacao_impl::Data(v("data_termino")))});
        } else if (UpdateKind == ukModify && dmCotacao_impl::Mudou(DeltaDS.FieldByName(QStringLiteral("status")))) {
            GravarLog(QStringLiteral("COTACAO_STATUS"), QStringLiteral("U"),
                      {k("cotacao_id", id), k("num_cotacao", codigo), k("status", v("status"))});
        } else if (UpdateKind == ukModify) {
            GravarLog(QStringLiteral("COTACAO"), QStringLiteral("U"),
                      {k("cotacao_id", id), k("num_cotacao", codigo), k("descricao", v("descricao")),
                       k("datahora", dmCotacao_impl::Data(v("datahora"))), k("data_termino", dmCotacao_impl::Data(v("data_termino")))});
        } else {
            FLogger->RegistrarEventoDoUsuario(
                3, Format(QStringLiteral("Cotação excluída: %.9d-%s"),
                          {VarToInt(antigo("codigo")), VarToStr(antigo("descricao"))}));
            GravarLog(QStringLiteral("COTACAO"), QStringLiteral("D"),
                      {k("cotacao_id", dmCotacao_impl::Inteiro(antigo("row_id"))), k("num_cotacao", dmCotacao_impl::Inteiro(antigo("codigo")))});
        }
        return;
    }
    const QVariant codigo = dmCotacao_impl::Inteiro(FCodigoGravado);
    const QVariant item = dmCotacao_impl::Inteiro(UpdateKind == ukDelete ? antigo("row_id") : v("row_id"));
    const QVariant cotacao = dmCotacao_impl::Inteiro(UpdateKind == ukDelete ? antigo("cotacao_id") : v("cotacao_id"));
    const QVariant numItem = VarToStr(UpdateKind == ukDelete ? antigo("num_item") : v("num_item"));
    if (UpdateKind == ukInsert) {
        GravarLog(QStringLiteral("COTACAO_ITENS"), QStringLiteral("I"),
                  {k("cotacao_item_id", item), k("cotacao_id", cotacao), k("num_cotacao", codigo),
                   k("num_item", numItem), k("acodproduto", VarToStr(v("acodproduto"))),
                   k("qtde", dmCotacao_impl::QtdeInteira(v("qtde"))), k("aunidade", dmCotacao_impl::TextoOuNulo(v("aunidade"))),
                   k("aobservacao", dmCotacao_impl::TextoOuNulo(v("aobservacao")))});
    } else if (UpdateKind == ukModify) {
        if (!dmCotacao_impl::Mudou(DeltaDS.FieldByName(QStringLiteral("qtde")))) return;
        GravarLog(QStringLiteral("COTACAO_ITENS"), QStringLiteral("U"),
                  {k("cotacao_item_id", item), k("cotacao_id", cotacao), k("num_cotacao", codigo),
                   k("num_item", numItem), k("acodproduto", VarToStr(antigo("acodproduto"))),
                   k("qtde", dmCotacao_impl::QtdeInteira(v("qtde"))), k("aunidade", dmCotacao_impl::TextoOuNulo(antigo("aunidade")))});
    } else {
        FLogger->RegistrarEventoDoUsuario(3, Format(QStringLiteral("Item da cotação excluído: %s-%s"),
                                                    {VarToStr(antigo("acodproduto")), VarToStr(antigo("adescricao"))}));
        GravarLog(QStringLiteral("COTACAO_ITENS"), QStringLiteral("D"),
                  {k("cotacao_item_id", item), k("cotacao_id", cotacao), k("num_cotacao", codigo),
                   k("num_item", numItem)});
    }
}

void TCotacao::dspFornecedoresBeforeUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind, bool& Applied) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("row_id"));
    if (UpdateKind == ukInsert) {
        id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("gen_tbl_cotacao_forn_id"), 1));
        TField& item = DeltaDS.FieldByName(QStringLiteral("cotacao_item_id"));
        const int temporario = VarToInt(dmCotacao_impl::ValorAtual(item));
        if (FIdsItens.contains(temporario)) item.SetNewValue(FIdsItens.value(temporario));
    } else if (UpdateKind == ukDelete) {
        GravarLogSistemaNaTransacao(
            Format(QStringLiteral("Fornecedor da cotação N°: %.9d, excluído. Fornecedor: %.6d-%s"),
                   {VarToInt(FCodigoGravado), VarToInt(DeltaDS.FieldByName(QStringLiteral("cod_fornecedor")).OldValue()),
                    VarToStr(DeltaDS.FieldByName(QStringLiteral("afantasia")).OldValue()).trimmed()}),
            3, *Ctx.Transaction);
        // The row may already be gone with its item or quotation (cascade).
        IConsultaPtr Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(QStringLiteral("delete from cotacao_forn where row_id = :row_id"));
        Q->ParamByName(QStringLiteral("row_id")).SetValue(id.OldValue());
        Q->Execute();
        GravarLogFornecedor(DeltaDS, UpdateKind);
        Applied = true;
    }
}

void TCotacao::GravarLogFornecedor(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const auto v = [&DeltaDS, UpdateKind](const char* c) {
        const TField& f = DeltaDS.FieldByName(QLatin1String(c));
        return UpdateKind == ukDelete ? f.OldValue() : dmCotacao_impl::ValorAtual(f);
    };
    const int item = VarToInt(v("cotacao_item_id"));
    const auto k = [](const char* c, const QVariant& x) { return std::pair<QString, QVariant>(QLatin1String(c), x); };
    GravarLog(QStringLiteral("COTACAO_FORN"), UpdateKind == ukDelete ? QStringLiteral("D") : QStringLiteral("I"),
              {k("cotacao_forn_id", dmCotacao_impl::Inteiro(v("row_id"))), k("cotacao_id", GetId()), k("cotacao_item_id", item),
               k("num_cotacao", dmCotacao_impl::Inteiro(FCodigoGravado)), k("num_item", QString::number(FNumItens.value(item))),
               k("acgc", VarToStr(v("cpf_cnpj")))});
}

void TCotacao::GravarLog(const QString& Tabela, const QString& Operacao,
                         const QList<std::pair<QString, QVariant>>& Chaves) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("insert into tbl_trelvix_log(dh_event, tablename, op_type, log_data)values"
                                       "(current_timestamp, '%1', '%2', :json);")
                            .arg(Tabela, Operacao));
    Q->ParamByName(QStringLiteral("json")).SetAsString(JsonLogCotacao(Chaves));
    Q->Execute();
}

bool TCotacao::CriarPedidosDeCompra(int CotacaoId) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const TDBContext ctx = sessao->Contexto();
    IConsultaPtr ofertas = ::NovaConsultaNoContexto(ctx);
    ofertas->GetSQL().SetText(QStringLiteral(
        "select distinct\n c.codigo, c.acodempresa, ci.cotacao_id, cf.cod_fornecedor, ci.row_id cotacao_item_id, "
        "ci.acodproduto, ci.num_item, \n ci.qtde, cf.qtde_disponivel, ci.aunidade, cf.vr_unit, pu.fator_conv, ci.adescricao, p.nipi "
        "\nfrom\n cotacao_forn cf\n inner join cotacao_itens ci on (cf.cotacao_item_id = ci.row_id)\n inner join "
        "cotacao c on (ci.cotacao_id = c.row_id)\n inner join produtos p on (ci.acodproduto = p.acodproduto and "
        "p.acodempresa = c.acodempresa)\n left "
        "join produtos_unidades pu on (p.acodproduto = pu.acodproduto and ci.aunidade = pu.unidade)\nwhere\n "
        "c.row_id = :cotacao_id\n and c.status = 'F' \n and cf.ganhador = 'T'\norder by\n cf.cod_fornecedor, "
        "ci.acodproduto"));
    ofertas->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(CotacaoId);
    ofertas->Open();
    if (ofertas->IsEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral(
            "Cotação não encontrada. Verifique se a mesma foi finalizada e se os ganhadores foram definidos"));
    // The requests the orders serve are the quotation's company's only.
    const QString empresa = ofertas->FieldByName(QStringLiteral("acodempresa")).AsString();
    int pedidos = 0;
    try {
        TPedidosCompra pedido(nullptr, ctx);
        pedido.IgnorarEventos = true;
        pedido.VerificarEstoqueMinimo = false;
        IConsultaPtr emProcesso = ::NovaConsultaNoContexto(ctx);
        emProcesso->GetSQL().SetText(QStringLiteral(
            "select\n sum(sc.qtde) qtde\nfrom solicitacoes_compras sc\n left join itemspedido_solicitacoes i on "
            "(sc.id = i.solicitacao_compra_id)\nwhere (sc.codigo_produto = :acodproduto) and \n (sc.status = 'P') and "
            "\n (sc.status_aprov = 'A') and \n i.pedido_id is null and sc.acodempresa = :acodempresa"));
        emProcesso->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        IConsultaPtr lista = ::NovaConsultaNoContexto(ctx);
        lista->GetSQL().SetText(QStringLiteral(
            "select sc.codigo_produto, sc.id\nfrom solicitacoes_compras sc\n left join itemspedido_solicitacoes i on "
            "(sc.id = i.solicitacao_compra_id)\nwhere sc.status = 'P' and sc.status_aprov = 'A' and i.pedido_id is "
            "null and sc.acodempresa = :acodempresa\norder by sc.codigo_produto, sc.id"));
        lista->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        lista->Open();
        QMultiMap<QString, int> solicitacoes;
        for (; !lista->Eof(); lista->Next())
            solicitacoes.insert(lista->Fields()[0].AsString().trimmed(), lista->Fields()[1].AsInteger());

        QVariant anterior;
        ::Currency total;
        for (; !ofertas->Eof(); ofertas->Next()) {
            const auto campo = [&ofertas](const char* c) -> TField& { return ofertas->FieldByName(QLatin1String(c)); };
            const QString produto = campo("acodproduto").AsString().trimmed();
            if (anterior != campo("cod_fornecedor").Value()) {
                anterior = campo("cod_fornecedor").Value();
                pedido.FindByKey(QVariant());
                pedido.Append();
                pedido.SetFormaPgto(QStringLiteral("00"));
                pedido.SetStatus(QStringLiteral("A"));
                pedido.SetDataEmissao(Now());
                pedido.SetFornecedor(anterior);
                pedido.SetCotacaoId(CotacaoId);
                total = ::Currency();
                ++pedidos;
            }
            const double disponivel = campo("qtde_disponivel").AsFloat();
            double qtde = std::min(campo("qtde").AsFloat(), disponivel <= 0 ? 1.0 : disponivel);
            emProcesso->ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
            emProcesso->Open();
            qtde = std::max(qtde, emProcesso->Fields()[0].AsFloat());
            emProcesso->Close();
            const ::Currency preco = campo("vr_unit").AsCurrency();

            TClientDataSet& itens = pedido.Itens();
            itens.Append();
            itens.FieldByName(QStringLiteral("produto_id")).SetAsString(produto);
            itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(qtde);
            itens.FieldByName(QStringLiteral("valorunit")).SetAsCurrency(preco);
            itens.FieldByName(QStringLiteral("nunid_trans"))
                .SetAsFloat(campo("fator_conv").IsNull() ? 1.0 : campo("fator_conv").AsFloat());
            itens.FieldByName(QStringLiteral("aunidade")).SetAsString(campo("aunidade").AsString());
            itens.FieldByName(QStringLiteral("descr_servico")).SetAsString(campo("adescricao").AsString());
            itens.FieldByName(QStringLiteral("cotacao_item_id")).SetValue(campo("cotacao_item_id").Value());
            itens.FieldByName(QStringLiteral("npercipi")).SetAsFloat(campo("nipi").AsFloat());
            itens.Post();

            total += AplicarTaxa(preco, qtde, TRegraDinheiro::ABNT);
            pedido.Edit();
            pedido.SetValorPedido(total);
            pedido.SetValorBruto(total);
            pedido.Post();

            const QList<int> ids = solicitacoes.values(produto);
            if (ids.isEmpty()) continue;
            pedido.Edit();
            for (auto it = solicitacoes.constFind(produto); it != solicitacoes.cend() && it.key() == produto; ++it) {
                TClientDataSet& links = pedido.Solicitacoes();
                links.Append();
                links.FieldByName(QStringLiteral("acodproduto")).SetAsString(produto);
                links.FieldByName(QStringLiteral("solicitacao_compra_id")).SetAsInteger(*it);
                links.Post();
                TSolicitacoesCompras::FinalizarPorPedido(*it, pedido.GetId(), ctx,
                                                         QStringLiteral("Criação de pedido de compra"));
            }
            pedido.Post();
        }
        sessao->Commit();
    } catch (const Exception& E) {
        sessao->Rollback();
        throw uAppCore::EValidationError(E.Message());
    }
    return pedidos > 0;
}

void TCotacao::IncluirItemSolicitacao(const QString& CodProduto, const QString& Solicitador, const QString& Observacao,
                                      double Qtde, bool Efetivar) {
    if (ProdutoEmCotacaoAberta(CodProduto)) return;
    FUltimoErro.clear();
    try {
        const int codigo = CotacaoEmAndamento();
        if (codigo < 1) {
            Localizar(-1);
            Insert();
            const int dias = Config ? Config->GetDiasValidadeCotacao() : 0;
            cdsDados.FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("COTAÇÃO INICIADA AUTOMATICAMENTE"));
            cdsDados.FieldByName(QStringLiteral("datahora")).SetAsDateTime(Now());
            cdsDados.FieldByName(QStringLiteral("data_termino")).SetAsDateTime(Now() + dias);
            cdsDados.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("A"));
            cdsDados.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            cdsDados.Post();
        } else {
            Localizar(codigo);
        }
        IConsultaPtr Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(QStringLiteral(
            "select tipoproduto from produtos where acodproduto = :acodproduto and acodempresa = :acodempresa"));
        Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
        Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        Q->Open();
        if (Q->IsEmpty())
            throw uAppCore::ERecNotFoundError(
                Format(QStringLiteral("Não é possível incluir item para na cotação. Produto não cadastrado: %s"),
                       {CodProduto}));
        const QString tipo = Q->Fields()[0].AsString();
        if (tipo == QLatin1String("2") || tipo == QLatin1String("3"))
            throw uAppCore::ERecNotFoundError(Format(
                QStringLiteral("O item informado não pode ser adicionado à cotação, pois não é uma mercadoria. Código do "
                               "produto: %s"),
                {CodProduto}));
        if (cdsItens->Locate(QStringLiteral("acodproduto"), CodProduto))
            cdsItens->Edit();
        else
            cdsItens->Append();
        cdsItens->FieldByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
        cdsItens->FieldByName(QStringLiteral("solicitador")).SetAsString(Solicitador);
        cdsItens->FieldByName(QStringLiteral("aobservacao")).SetAsString(Observacao);
        cdsItens->FieldByName(QStringLiteral("qtde")).SetAsFloat(Qtde);
        cdsItens->Post();
        if (ApplyUpdates() != 0) Abort();
        if (Efetivar) Commit();
    } catch (const EAbort&) {
        if (Efetivar) Rollback();
        if (!FUltimoErro.isEmpty()) throw uAppCore::EValidationError(FUltimoErro);
        throw;
    } catch (...) {
        if (Efetivar) Rollback();
        throw;
    }
    FindByKey(GetId());
}

void TCotacao::RegistrarCotacaoAutomatica() {
    TPedidosCompra::IncluirNaCotacaoAutomatica = [](const QString& CodProduto, const QString& Solicitador,
                                                    const QString& Observacao, double Qtde, TDBContext Ctx) {
        TCotacao cotacao(nullptr, Ctx);
        cotacao.IncluirItemSolicitacao(CodProduto, Solicitador, Observacao, Qtde, false);
        if (!cotacao.IsEmpty() && cotacao.GetStatus() == QLatin1String("A")) cotacao.AlterarStatus(QStringLiteral("E"));
    };
}

// ---- Bulk runs over the loaded quotation.

namespace dmCotacao_impl {

// Controls off while a run walks a dataset; the cursor is the caller's.
struct TControlesDesligados {
    explicit TControlesDesligados(std::initializer_list<TDataSet*> Dados) : FDados(Dados) {
        for (TDataSet* d : FDados) d->DisableControls();
    }
    ~TControlesDesligados() {
        for (TDataSet* d : FDados) d->EnableControls();
    }
    QList<TDataSet*> FDados;
};

}  // namespace dmCotacao_impl

void TCotacao::AdicionarFornecedorEmTodosOsItens(int CodFornecedor) {
    {
        TFornecedores fornecedores(nullptr, Ctx);
        if (!fornecedores.FindByKey(CodFornecedor))
            throw uAppCore::EValidationError(QStringLiteral("Fornecedor não cadastrado"));
        if (!TCNPJ::EhValido(fornecedores.GetCGC(), true) || !TValidador::ValidarEmail(fornecedores.GetEmail().trimmed()))
            throw uAppCore::EValidationError(QStringLiteral(
                "Não é possível incluir um fornecedor na cotação se este não tiver CNPJ e email cadastrados"));
    }
    const bool cabecalhoEmEdicao = EmEdicao(cdsDados);
    const QVariant posicao = cdsItens->IsEmpty() ? QVariant() : cdsItens->FieldByName(QStringLiteral("row_id")).Value();
    dmCotacao_impl::TControlesDesligados controles{cdsItens, &cdsFornecedores};
    const auto restaurar = qScopeGuard([&] {
        if (!posicao.isNull()) cdsItens->Locate(QStringLiteral("row_id"), posicao);
        FiltrarFornecedores();
    });
    // (item, participant) temporary ids added by this run, undone on a stop.
    QList<std::pair<int, int>> incluidos;
    const auto desfazer = [&] {
        cdsFornecedores.SetFiltered(false);
        for (const auto& [item, participante] : incluidos)
            if (cdsFornecedores.Locate(QStringLiteral("cotacao_item_id;row_id"), QVariantList{item, participante}))
                cdsFornecedores.RevertRecord();
        if (!cabecalhoEmEdicao && EmEdicao(cdsDados)) cdsDados.Cancel();
    };
    const int total = cdsItens->RecordCount();
    int feitos = 0;
    for (cdsItens->First(); !cdsItens->Eof(); cdsItens->Next()) {
        bool cancelar = false;
        if (OnProgresso) OnProgresso(QStringLiteral("Aguarde enquanto o sistema coleta os dados..."), feitos, total, cancelar);
        if (cancelar) {
            desfazer();
            throw EOperacaoInvalida(QStringLiteral("Processo cancelado pelo usuário"));
        }
        FiltrarFornecedores();
        if (!cdsFornecedores.Locate(QStringLiteral("cod_fornecedor"), CodFornecedor)) {
            try {
                cdsFornecedores.Append();
                cdsFornecedores.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(CodFornecedor);
                cdsFornecedores.Post();
            } catch (...) {
                if (EmEdicao(cdsFornecedores)) cdsFornecedores.Cancel();
                throw;
            }
            incluidos.append({cdsFornecedores.FieldByName(QStringLiteral("cotacao_item_id")).AsInteger(),
                              cdsFornecedores.FieldByName(QStringLiteral("row_id")).AsInteger()});
        }
        ++feitos;
        if (OnProgresso)
            OnProgresso(Format(QStringLiteral("Processando registros... %d de %d"), {feitos, total}), feitos, total,
                        cancelar);
    }
}

void TCotacao::IncluirItensAbaixoDoMinimo(bool Silencioso) {
    if (cdsDados.IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Não há uma cotação selecionada, no momento"));
    if (GetStatus() != QLatin1String("A") && GetStatus() != QLatin1String("E"))
        throw uAppCore::EValidationError(QStringLiteral(
            "Esta operação só pode ser realizada em cotações que estejam em aberto ou em andamento."));
    dmCotacao_impl::TControlesDesligados controles{cdsItens, &cdsFornecedores};
    bool naoCancela = false;
    if (OnProgresso) OnProgresso(QStringLiteral("Aguarde enquanto o sistema coleta os dados..."), 0, 0, naoCancela);
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral(
        "select \n p.acodproduto \nfrom \n produtos p \n left join produtos_estoque e on (p.acodproduto = e.acodproduto "
        "and e.acodempresa = p.acodempresa and e.setor_id = :setor_id)\nwhere \n  p.acodempresa = :acodempresa and\n  "
        "e.nestoqatual < maxvalue(p.npontoressup, p.nestoquemin) and\n  p.linativo "
        "<> 'T' and /*somente os produtos ativos*/\n  p.nestoquemin > 0 and /*somente os que estao com o estoque minimo "
        "configurado*/ \n (p.acodproduto not in  /*somente os que nao constam em nenhuma cotacao*/ \n  (select \n     "
        "ci.acodproduto \n   from \n     cotacao_itens ci \n     inner join cotacao c on (ci.cotacao_id = c.row_id) \n  "
        " where \n     c.status in ('A','E') and c.acodempresa = :acodempresa\n  )\n )"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    // The stock below the minimum is the fiscal twin's.
    Q->ParamByName(QStringLiteral("setor_id")).SetAsInteger(uCompras::SetorLoja(Ctx) + 1000);
    Q->Open();
    QStringList produtos;
    for (; !Q->Eof(); Q->Next()) produtos << Q->Fields()[0].AsString();
    if (produtos.isEmpty()) {
        if (!Silencioso)
            Perguntar(QStringLiteral("Não foi encontrado nenhum item com estoque menor ou igual ao minimo"),
                      QStringLiteral("Inclusão automática de itens"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    FInclusaoAutomatica = true;
    const auto fim = qScopeGuard([this] { FInclusaoAutomatica = false; });
    if (OnProgresso) OnProgresso(QStringLiteral("Inserindo registros na cotação"), 0, 0, naoCancela);
    const QString solicitador = uCompras::NomeUsuario();
    for (int i = 0; i < produtos.size(); ++i) {
        if (!cdsItens->Locate(QStringLiteral("acodproduto"), produtos[i])) {
            try {
                cdsItens->Append();
                cdsItens->FieldByName(QStringLiteral("acodproduto")).SetAsString(produtos[i]);
                cdsItens->FieldByName(QStringLiteral("solicitador")).SetAsString(solicitador);
                cdsItens->Post();
            } catch (...) {
                if (EmEdicao(*cdsItens)) cdsItens->Cancel();
                throw;
            }
        }
        if (OnProgresso)
            OnProgresso(Format(QStringLiteral("Inserindo %d/%d itens com estoque abaixo do mínimo na cotação "
                                              "automaticamente"),
                               {i + 1, int(produtos.size())}),
                        i + 1, int(produtos.size()), naoCancela);
    }
}

void TCotacao::ExcluirItensComEstoqueSuficiente() {
    if (cdsDados.IsEmpty()) throw uAppCore::EValidationError(QStringLiteral("Não há uma cotação selecionada, no momento"));
    if (GetStatus() != QLatin1String("A") && GetStatus() != QLatin1String("E"))
        throw uAppCore::EValidationError(QStringLiteral(
            "A operação só pode ser realizada em cotações que estejam em aberto ou em andamento."));
    dmCotacao_impl::TControlesDesligados controles{cdsItens, &cdsFornecedores};
    bool naoCancela = false;
    if (OnProgresso) OnProgresso(QStringLiteral("Aguarde enquanto o sistema executa a operação..."), 0, 0, naoCancela);
    int visitados = 0;
    cdsItens->First();
    while (!cdsItens->Eof()) {
        ++visitados;
        if (cdsItens->FieldByName(QStringLiteral("nestoqatual_disp_vendas")).AsFloat() >=
            cdsItens->FieldByName(QStringLiteral("qtde")).AsFloat())
            cdsItens->Delete();  // a user who is no supervisor stops the run here
        else
            cdsItens->Next();
        if (OnProgresso)
            OnProgresso(Format(QStringLiteral("Excluindo itens %d/%d..."), {visitados, cdsItens->RecordCount()}),
                        visitados, 0, naoCancela);
    }
    cdsItens->First();
}

namespace dmCotacao_impl {

QString Ordenar(TClientDataSet& Dados, const QString& Campo) {
    QString nome = QStringLiteral("idx_") + Campo;
    if (Dados.IndexName() == nome) nome += QStringLiteral("$Desc");
    const bool descendente = nome.endsWith(QLatin1String("$Desc"));
    if (Dados.IndexDefs().IndexOf(nome) < 0)
        Dados.AddIndex(nome, Campo,
                       descendente ? TIndexOptions(ixDescending | ixCaseInsensitive) : TIndexOptions(ixCaseInsensitive));
    Dados.SetIndexName(nome);
    return nome;
}

}  // namespace dmCotacao_impl

QString TCotacao::OrdenarItens(const QString& Campo) { return dmCotacao_impl::Ordenar(*cdsItens, Campo); }
QString TCotacao::OrdenarFornecedores(const QString& Campo) { return dmCotacao_impl::Ordenar(cdsFornecedores, Campo); }

std::unique_ptr<TClientDataSet> TCotacao::PrecosParaExportar(int CotacaoId, bool SomenteGanhadores, TDBContext Ctx) {
    auto dados = std::make_unique<TClientDataSet>();
    dados->FieldDefs().Add(QStringLiteral("ACODPRODUTO"), ftString, 10);
    dados->FieldDefs().Add(QStringLiteral("AREFERENCIA"), ftString, 100);
    dados->FieldDefs().Add(QStringLiteral("ADESCRICAO"), ftString, 55);
    dados->FieldDefs().Add(QStringLiteral("FORNECEDOR"), ftString, 70);
    dados->FieldDefs().Add(QStringLiteral("VR_UNIT"), ftCurrency);
    dados->CreateDataSet();
    const char* titulos[] = {"Código", "Referência", "Descrição", "Fornecedor", "Vr. Unitário"};
    for (int i = 0; i < 5; ++i) dados->Fields()[i].SetDisplayLabel(QString::fromUtf8(titulos[i]));
    dados->FieldByName(QStringLiteral("VR_UNIT")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    IConsultaPtr Q = ::NovaConsultaNoContexto(uCompras::Contexto(Ctx));
    Q->GetSQL().SetText(
        QStringLiteral("select \n ci.acodproduto, ci.areferencia, ci.adescricao, cf.cod_fornecedor, \n "
                       "lpad(cf.cod_fornecedor, 6, '0') ||' - '|| f.arazaosocial as fornecedor, cf.vr_unit \nfrom \n "
                       "cotacao c \n inner join cotacao_itens ci on (c.row_id = ci.cotacao_id) \n inner join "
                       "cotacao_forn cf on (ci.row_id = cf.cotacao_item_id) \n inner join fornecedor f on "
                       "(cf.cod_fornecedor = f.acodfornecedor) \nwhere c.row_id = :cotacao_id") +
        (SomenteGanhadores ? QStringLiteral(" and cf.ganhador = 'T'") : QString()) +
        QStringLiteral("\norder by ci.adescricao, cf.vr_unit"));
    Q->ParamByName(QStringLiteral("cotacao_id")).SetAsInteger(CotacaoId);
    Q->Open();
    for (; !Q->Eof(); Q->Next()) {
        dados->Append();
        for (const char* c : {"acodproduto", "areferencia", "adescricao", "fornecedor", "vr_unit"})
            dados->FieldByName(QLatin1String(c)).SetValue(Q->FieldByName(QLatin1String(c)).Value());
        dados->Post();
    }
    if (dados->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Não há registros para exportar"));
    dados->First();
    return dados;
}
