#include "dmCadProdutos.h"

#include <Travado.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmNCM.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uWmsConferenciaMercadorias.h>

#include <cmath>

namespace dmCadProdutos_impl {

const char* const SqlUnidades =
    "SELECT P.ACODPRODUTO, P.ID, P.UNIDADE, P.FATOR_CONV, U.DESCRICAO FROM PRODUTOS_UNIDADES P INNER JOIN "
    "UNIDADES_MEDIDA U ON (P.UNIDADE = U.UNIDADE) WHERE P.ACODPRODUTO = :ACODPRODUTO";
const char* const SqlSemelhantes =
    "select s.*, p.adescricao, p.areferencia, p.acodbarras, p.nestoqatual, p.aunidade, p.nprecovenda, "
    "p.nprecovendaliq, p.class_fiscal from ( select acodproduto, acodproduto_semelhante, tipo from "
    "produtos_semelhantes ) s inner join produtos p on (s.acodproduto_semelhante = p.acodproduto) "
    "where s.acodproduto = :acodproduto and p.acodempresa = :acodempresa";
const char* const SqlFornecedores =
    "select pf.id, pf.acodfornecedor, pf.acodproduto, pf.acodempresa, f.arazaosocial, coalesce(''||f.acgc, "
    "''||f.acpf) cpf_cnpj from produtos_fornecedores pf inner join fornecedor f on (pf.acodfornecedor = "
    "f.acodfornecedor) where pf.acodproduto = :acodproduto and pf.acodempresa = :acodempresa order by "
    "f.arazaosocial";

// The states with an FCP column on the NCM row.
const char* const UFsFCP[] = {"AM", "BA", "CE", "MA", "MG", "RJ", "RN", "RS", "SC", "SE", "SP", "PE", "PB", "PR",
                              "PI", "AL", "PA", "GO", "AP", "RR", "RO", "MT", "MS", "DF", "ES", "TO", "AC"};

// The columns the similar products' list takes from the similar product's row.
const char* const DadosSemelhante[] = {"ADESCRICAO", "AREFERENCIA", "ACODBARRAS", "NESTOQATUAL",
                                       "AUNIDADE",   "NPRECOVENDA", "NPRECOVENDALIQ", "CLASS_FISCAL"};

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

}  // namespace dmCadProdutos_impl

using namespace dmCadProdutos_impl;

TCorPreco CorDoPreco(Currency Atual, Currency Gravado, double Margem) {
    const double diferenca = (Atual - Gravado).ToDouble();
    if (diferenca < -0.001 && Margem >= 0) return TCorPreco::Dourado;
    if (Margem < 0) return TCorPreco::Vermelho;
    if (diferenca > 0.001) return TCorPreco::Azul;
    return TCorPreco::Normal;
}

TdmCadProdutos::TdmCadProdutos(IConnectionSession& Sessao, QObject* Owner)
    : QObject(Owner), qryProdutosUnidades(this), dspProdutosUnidades(qryProdutosUnidades, this),
      cdsProdutosUnidades(this), qrySemelhantes(this), dspSemelhantes(qrySemelhantes, this), cdsSemelhantes(this),
      qryFornecedores(this), dspFornecedores(qryFornecedores, this), cdsFornecedores(this), qryFCP(this),
      dspFCP(qryFCP, this), cdsFCP(this), qryEstoque(this), dspEstoque(qryEstoque, this), cdsEstoque(this),
      FSessao(Sessao),
      FProdutos(std::make_unique<TProdutos>(nullptr, Sessao.Contexto(), false, 0)) {
    PrepararConsulta(qryProdutosUnidades, dspProdutosUnidades, cdsProdutosUnidades, "ProdutosUnidades", SqlUnidades,
                     "PRODUTOS_UNIDADES");
    PrepararConsulta(qrySemelhantes, dspSemelhantes, cdsSemelhantes, "Semelhantes", SqlSemelhantes,
                     "PRODUTOS_SEMELHANTES");
    PrepararConsulta(qryFornecedores, dspFornecedores, cdsFornecedores, "Fornecedores", SqlFornecedores,
                     "PRODUTOS_FORNECEDORES");
    PrepararConsulta(qryEstoque, dspEstoque, cdsEstoque, "Estoque", "", "PRODUTOS_ESTOQUE");
    QString fcp = QStringLiteral("select n.codigo");
    for (const char* uf : UFsFCP) fcp += QStringLiteral(", n.perc_fcp_") + QString::fromLatin1(uf).toLower();
    fcp += QStringLiteral(" from tabela_ncm n where n.codigo = :ncm");
    PrepararConsulta(qryFCP, dspFCP, cdsFCP, "FCP", "", "TABELA_NCM");
    qryFCP.SQL().SetText(fcp);
    cdsFCP.AfterOpen = [](TDataSet& D) {
        for (int i = 0; i < D.Fields().Count(); ++i) {
            TField& f = D.Fields()[i];
            f.SetRequired(false);
            if (f.FieldName().compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0) {
                f.SetProviderFlags(TProviderFlags(pfInWhere) | pfInKey);
                continue;
            }
            f.SetProviderFlags(pfInUpdate);
            f.SetDisplayLabel(f.FieldName().toUpper());
            f.SetDisplayFormat(QStringLiteral("##0.00##"));
            f.OnValidate = &TValidadorCampos::ValidarPercentual;
        }
    };
    // Rates are typed only for an NCM of the table: there is no row to add.
    cdsFCP.BeforeInsert = [](TDataSet&) {
        throw EOperacaoInvalida(QStringLiteral("Erro: Informe um NCM válido e tente novamente"));
    };
    cdsFCP.BeforeEdit = cdsFCP.BeforeDelete = [this](TDataSet&) { Editar(); };
    cdsEstoque.SetReadOnly(true);
    cdsProdutosUnidades.AfterOpen = [this](TDataSet& D) { UnidadesAfterOpen(D); };
    cdsSemelhantes.AfterOpen = [this](TDataSet& D) { SemelhantesAfterOpen(D); };
    cdsFornecedores.AfterOpen = [this](TDataSet& D) { FornecedoresAfterOpen(D); };

    // A new row: its provisional id and the product's keys.
    cdsProdutosUnidades.OnNewRecord = [this](TDataSet& D) {
        int maior = 0;
        TClientDataSet copia;
        copia.CloneCursor(cdsProdutosUnidades, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            maior = std::max(maior, copia.FieldByName(QStringLiteral("ID")).AsInteger());
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(maior + 1);
        D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
    };
    cdsSemelhantes.OnNewRecord = [this](TDataSet& D) {
        Travado(FPreenchendo, [&] {
            D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
            D.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("B"));
        });
    };
    cdsFornecedores.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(--FProximoFornecedor);
        D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
        D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    };
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) {
        c->BeforeInsert = c->BeforeEdit = c->BeforeDelete = [this](TDataSet&) { Editar(); };
    }
    cdsProdutosUnidades.BeforePost = [](TDataSet& D) {
        if (D.FieldByName(QStringLiteral("FATOR_CONV")).AsFloat() <= 0.0001)
            dmCadProdutos_impl::Recusar(QString::fromUtf8("O fator de conversão não pode ser menor ou igual a 0 (zero)"));
    };
    cdsSemelhantes.BeforePost = [this](TDataSet& D) {
        if (Texto(D, "ACODPRODUTO_SEMELHANTE").isEmpty()) dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
        const QString ncm = D.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString();
        if (ncm != FProdutos->GetClassFiscal() &&
            Perguntar(OnPergunta,
                      QString::fromUtf8("Atenção! O NCM do produto semelhante informado é diferente do NCM do produto "
                                        "principal. Deseja continuar?"),
                      QStringLiteral("NCM diferente"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
    };

    // Inserts take their database ids from the generators, under the
    // product's code as it stands after the row's own post ("(Auto)").
    dspProdutosUnidades.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo,
                                                    bool&) {
        if (Tipo != ukInsert) return;
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select gen_id(PRODUTOS_UNIDADES_IDGEN, 1) from rdb$database"));
        q->Open();
        Delta.FieldByName(QStringLiteral("ID")).SetNewValue(q->Fields()[0].AsInteger());
        Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
    dspSemelhantes.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo, bool&) {
        if (Tipo == ukInsert) Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
    dspFornecedores.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo, bool&) {
        if (Tipo != ukInsert) return;
        if (VarToInt(Delta.FieldByName(QStringLiteral("ID")).NewValue()) < 1) {
            IConsultaPtr q = FSessao.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select gen_id(GEN_PRODUTOS_FORNECEDORES_ID, 1) from rdb$database"));
            q->Open();
            Delta.FieldByName(QStringLiteral("ID")).SetNewValue(q->Fields()[0].AsInteger());
        }
        Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
}

TdmCadProdutos::~TdmCadProdutos() {
    cdsEstoque.Close();
    cdsFCP.AfterOpen = cdsFCP.BeforeInsert = cdsFCP.BeforeEdit = cdsFCP.BeforeDelete = nullptr;
    cdsFCP.Close();
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) {
        c->AfterOpen = c->BeforeInsert = c->BeforeEdit = c->BeforeDelete = c->BeforePost = c->OnNewRecord = nullptr;
        c->Close();
    }
}

void TdmCadProdutos::PrepararConsulta(TIBQuery& Q, TDataSetProvider& P, TClientDataSet& C, const char* Nome,
                                      const char* Sql, const char* Tabela) {
    Q.setObjectName(QStringLiteral("qry") + QLatin1String(Nome));
    P.setObjectName(QStringLiteral("dsp") + QLatin1String(Nome));
    C.setObjectName(QStringLiteral("cds") + QLatin1String(Nome));
    Q.SetDatabase(&FSessao.GetDatabase());
    Q.SetTransaction(&FSessao.GetTransaction());
    Q.SQL().SetText(QLatin1String(Sql));
    P.SetUpdateTableName(QLatin1String(Tabela));
    C.SetProvider(&P);
}

QString TdmCadProdutos::CodigoProduto() const {
    TDataSet& d = FProdutos->GetDataSet();
    return d.Active() ? d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() : QString();
}

void TdmCadProdutos::Editar() {
    if (!FPreenchendo && ColocarProdutoEmEdicao) ColocarProdutoEmEdicao();
}

void TdmCadProdutos::FecharListas() {
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores, &cdsEstoque, &cdsFCP})
        c->Close();
}

void TdmCadProdutos::RecarregarFCP() {
    cdsFCP.Close();
    TDataSet& d = FProdutos->GetDataSet();
    qryFCP.ParamByName(QStringLiteral("ncm"))
        .SetAsString(d.Active() ? d.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString() : QString());
    cdsFCP.Open();
}

void TdmCadProdutos::RecarregarEstoque() {
    cdsEstoque.Close();
    QString sql = QStringLiteral(
        "select e.id, s.sigla, s.nome, e.nestoqinicial, e.nestoqatual, e.nestoqreserv, e.nestoqbloq, e.alocalizacao "
        "from produtos_estoque e inner join setores_emp s on (e.setor_id = s.id) "
        "where (e.acodproduto = :acodproduto) and (e.acodempresa = :acodempresa) ");
    if (!(Config && Config->GetPermiteEmissaoRomaneio())) sql += QStringLiteral("and (s.id < 1000) ");
    sql += QStringLiteral("order by s.tipo");
    qryEstoque.SQL().SetText(sql);
    qryEstoque.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodigoProduto());
    qryEstoque.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    cdsEstoque.Open();
    const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"NOME", "Estoque"}, {"NESTOQINICIAL", "Inicial"}, {"NESTOQATUAL", "Disponível"},
                   {"NESTOQRESERV", "Reservado"}, {"NESTOQBLOQ", "Ag. Marc. Preço"}};
    for (const auto& r : rotulos) {
        TField& f = cdsEstoque.FieldByName(QLatin1String(r.Campo));
        f.SetDisplayLabel(QString::fromUtf8(r.Rotulo));
        if (QLatin1String(r.Campo) != QLatin1String("NOME")) f.SetDisplayFormat(QStringLiteral("###,###,##0.###"));
    }
}

bool TdmCadProdutos::ListasAlteradas() const {
    for (const TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores})
        if (c->Active() && c->ChangeCount() > 0) return true;
    return false;
}

void TdmCadProdutos::Recarregar() {
    FecharListas();
    const QString codigo = CodigoProduto();
    qryProdutosUnidades.ParamByName(QStringLiteral("ACODPRODUTO")).SetAsString(codigo);
    for (TIBQuery* q : {&qrySemelhantes, &qryFornecedores}) {
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    }
    FProximoSemelhante = FProximoFornecedor = 0;
    Travado(FPreenchendo, [this] {
        for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) c->Open();
    });
    RecarregarFCP();
    RecarregarEstoque();
}

void TdmCadProdutos::UnidadesAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) D.Fields()[i].SetRequired(false);
    D.FieldByName(QStringLiteral("ACODPRODUTO")).SetDisplayLabel(QString::fromUtf8("Código"));
    TField& unidade = D.FieldByName(QStringLiteral("UNIDADE"));
    unidade.SetDisplayLabel(QStringLiteral("Unidade"));
    unidade.OnValidate = [this](TField& F) { ValidarUnidade(F); };
    unidade.OnChange = [this, &D](TField& F) {
        TField& descricao = D.FieldByName(QStringLiteral("DESCRICAO"));
        if (F.IsNull()) {
            descricao.Clear();
            return;
        }
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select descricao from unidades_medida where unidade = :unidade"));
        q->ParamByName(QStringLiteral("unidade")).SetAsString(F.AsString());
        q->Open();
        if (!q->IsEmpty()) descricao.SetAsString(q->Fields()[0].AsString());
    };
    D.FieldByName(QStringLiteral("FATOR_CONV")).SetDisplayLabel(QStringLiteral("Fator Conv."));
    TField& descricao = D.FieldByName(QStringLiteral("DESCRICAO"));
    descricao.SetDisplayLabel(QString::fromUtf8("Descrição"));
    descricao.SetProviderFlags({});
}

void TdmCadProdutos::ValidarUnidade(TField& F) {
    // Units are stored as registered, in upper case.
    const QString unidade = F.AsString().trimmed().toUpper();
    if (unidade.isEmpty()) return;
    if (unidade != F.AsString()) {
        F.SetAsString(unidade);
        return;  // the assignment above validated the upper-case text
    }
    if (Contar(QStringLiteral("select count(*) from unidades_medida where unidade = :unidade"),
               QStringLiteral("unidade"), unidade) == 0)
        dmCadProdutos_impl::Recusar(QString::fromUtf8("Unidade de medida não cadastrada."));
    if (ExisteOutraLinha(cdsProdutosUnidades, "UNIDADE", unidade))
        throw Exception(QString::fromUtf8("Esta unidade de medida já consta na lista."));
}

bool TdmCadProdutos::ExisteOutraLinha(TClientDataSet& Lista, const char* Campo, const QVariant& Valor) {
    // A second cursor sees the stored rows, the current one's stored value too.
    const QVariant atual = Lista.FieldByName(QStringLiteral("ID")).Value();
    const bool semId = Lista.FindField(QStringLiteral("ID")) == nullptr || Lista.State() == dsInsert;
    TClientDataSet copia;
    copia.CloneCursor(Lista, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (!semId && copia.FieldByName(QStringLiteral("ID")).Value() == atual) continue;
        if (copia.FieldByName(QLatin1String(Campo)).AsString().trimmed().compare(Valor.toString().trimmed(),
                                                                                 Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int TdmCadProdutos::Contar(const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(Parametro).SetValue(Valor);
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TdmCadProdutos::SemelhantesAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) {
        TField& f = D.Fields()[i];
        f.SetRequired(false);
        const QString nome = f.FieldName().toUpper();
        if (nome != u"ACODPRODUTO" && nome != u"ACODPRODUTO_SEMELHANTE" && nome != u"TIPO") f.SetProviderFlags({});
    }
    const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"ACODPRODUTO_SEMELHANTE", "Código"},  {"AREFERENCIA", "Referência"}, {"ACODBARRAS", "Cód Barras"},
                   {"TIPO", "Tipo *"},                  {"CLASS_FISCAL", "Código NCM"}, {"ADESCRICAO", "Descrição"},
                   {"AUNIDADE", "Un."},                 {"NESTOQATUAL", "Estoq. Atual"}, {"NPRECOVENDA", "Pr. Venda"},
                   {"NPRECOVENDALIQ", "Pr. Venda Liq."}};
    for (const auto& r : rotulos) D.FieldByName(QLatin1String(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    for (const char* c : {"ACODPRODUTO_SEMELHANTE", "AREFERENCIA", "ACODBARRAS"})
        D.FieldByName(QLatin1String(c)).OnValidate = [this](TField& F) { ValidarSemelhante(F); };
    D.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 0);
    };
    D.FieldByName(QStringLiteral("AREFERENCIA")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 1);
    };
    D.FieldByName(QStringLiteral("ACODBARRAS")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 2);
    };
    D.FieldByName(QStringLiteral("TIPO")).OnValidate = [](TField& F) {
        const QString tipo = TipoSemelhanca(F.AsString(), VarToStr(F.OldValue()));
        if (tipo != F.AsString()) F.SetAsString(tipo);
    };
}

QString TdmCadProdutos::FormatarCodigoSemelhante(const QString& Texto, int Digitos) {
    bool numero = false;
    const qlonglong valor = Texto.trimmed().toLongLong(&numero);
    if (!numero || Digitos <= 0) return Texto.trimmed();
    return QStringLiteral("%1").arg(valor, Digitos, 10, QLatin1Char('0'));
}

QString TdmCadProdutos::TipoSemelhanca(const QString& Texto, const QString& Atual) {
    const QString t = Texto.trimmed();
    if (t.compare(QLatin1String("unidirecional"), Qt::CaseInsensitive) == 0 || t.compare(u"U", Qt::CaseInsensitive) == 0)
        return QStringLiteral("U");
    if (t.compare(QLatin1String("bidirecional"), Qt::CaseInsensitive) == 0 || t.compare(u"B", Qt::CaseInsensitive) == 0)
        return QStringLiteral("B");
    return Atual;
}

void TdmCadProdutos::ValidarSemelhante(TField& F) {
    if (FPreenchendo) return;
    const QString valor = F.AsString().trimmed();
    const QString nome = F.FieldName().toUpper();
    if (nome == u"ACODPRODUTO_SEMELHANTE") {
        const QString codigo = FormatarCodigoSemelhante(valor, Config ? Config->GetQtdeDigCodProduto() : 0);
        if (codigo != F.AsString()) {
            F.SetAsString(codigo);
            return;  // validated by the assignment
        }
        if (!valor.isEmpty() &&
            Contar(QStringLiteral("select count(*) from produtos where acodproduto = :acodproduto"),
                   QStringLiteral("acodproduto"), valor) == 0)
            dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
        if (valor == CodigoProduto().trimmed())
            dmCadProdutos_impl::Recusar(QString::fromUtf8("Não é possível fazer com que um produto seja semelhante dele mesmo."));
        TClientDataSet copia;
        copia.CloneCursor(cdsSemelhantes, true);
        const bool nova = cdsSemelhantes.State() == dsInsert;
        const QString antigo = VarToStr(F.OldValue()).trimmed();
        for (copia.First(); !copia.Eof(); copia.Next()) {
            const QString outro = Texto(copia, "ACODPRODUTO_SEMELHANTE");
            if (!valor.isEmpty() && outro == valor && (nova || outro != antigo))
                throw Exception(QString::fromUtf8("Este item já consta na lista de produtos semelhantes."));
        }
        return;
    }
    if (valor.isEmpty()) return;
    const QString coluna = nome == u"AREFERENCIA" ? QStringLiteral("areferencia") : QStringLiteral("acodbarras");
    if (Contar(QStringLiteral("select count(*) from produtos where %1 = :valor").arg(coluna), QStringLiteral("valor"),
               valor) == 0)
        dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
}

void TdmCadProdutos::PreencherSemelhante(const QString& Valor, int Tipo) {
    static const char* const Colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    if (Tipo < 0 || Tipo > 2)
        throw EArgumentoInvalido(QString::fromUtf8("Tipo de código do produto não implementado."));
    TDataSet& d = cdsSemelhantes;
    if (Valor.trimmed().isEmpty()) {
        Travado(FPreenchendo, [&] {
            for (const char* c : {"AUNIDADE", "NESTOQATUAL", "ADESCRICAO", "NPRECOVENDA", "NPRECOVENDALIQ"})
                d.FieldByName(QLatin1String(c)).Clear();
        });
        return;
    }
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, "
                                       "p.nestoqatual, p.aunidade, p.nprecovenda, p.nprecovendaliq, p.class_fiscal "
                                       "from produtos p where p.%1 = :codigo ")
                            .arg(QLatin1String(Colunas[Tipo])));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Valor);
    q->Open();
    Travado(FPreenchendo, [&] {
        const bool achou = !q->IsEmpty();
        const auto valor = [&](const char* Campo) { return achou ? q->FieldByName(QLatin1String(Campo)).Value() : QVariant(); };
        if (Tipo != 0) d.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetValue(valor("acodproduto"));
        if (Tipo != 1) d.FieldByName(QStringLiteral("AREFERENCIA")).SetValue(valor("areferencia"));
        if (Tipo != 2) d.FieldByName(QStringLiteral("ACODBARRAS")).SetValue(valor("acodbarras"));
        if (!achou)
            for (const char* c : {"ACODPRODUTO_SEMELHANTE", "AREFERENCIA", "ACODBARRAS"})
                d.FieldByName(QLatin1String(c)).Clear();
        d.FieldByName(QStringLiteral("AUNIDADE")).SetValue(valor("aunidade"));
        d.FieldByName(QStringLiteral("ADESCRICAO")).SetValue(valor("adescricao"));
        // The list shows the cash price as the sale price.
        d.FieldByName(QStringLiteral("NPRECOVENDA")).SetValue(valor("nprecovendaliq"));
        d.FieldByName(QStringLiteral("NESTOQATUAL")).SetValue(valor("nestoqatual"));
        d.FieldByName(QStringLiteral("CLASS_FISCAL")).SetValue(valor("class_fiscal"));
    });
}

void TdmCadProdutos::FornecedoresAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) D.Fields()[i].SetRequired(false);
    TField& codigo = D.FieldByName(QStringLiteral("ACODFORNECEDOR"));
    codigo.SetDisplayLabel(QString::fromUtf8("Código"));
    codigo.SetDisplayFormat(QStringLiteral("000000"));
    codigo.OnValidate = [this](TField& F) { ValidarFornecedor(F); };
    codigo.OnChange = [this, &D](TField& F) {
        QVariant nome, documento;
        if (!F.IsNull()) {
            IConsultaPtr q = FSessao.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select f.arazaosocial, coalesce(''||f.acgc, ''||f.acpf) cpf_cnpj from "
                                               "fornecedor f where f.acodfornecedor = :codigo"));
            q->ParamByName(QStringLiteral("codigo")).SetAsInteger(F.AsInteger());
            q->Open();
            if (!q->IsEmpty()) {
                nome = q->Fields()[0].Value();
                documento = q->Fields()[1].Value();
            }
        }
        D.FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetValue(nome);
        D.FieldByName(QStringLiteral("CPF_CNPJ")).SetValue(documento);
    };
    for (const auto& [campo, rotulo] : {std::pair{"ARAZAOSOCIAL", "Nome"}, std::pair{"CPF_CNPJ", "Cpf / Cnpj"}}) {
        TField& f = D.FieldByName(QLatin1String(campo));
        f.SetDisplayLabel(QString::fromUtf8(rotulo));
        f.SetProviderFlags({});
    }
    D.FieldByName(QStringLiteral("ID")).SetProviderFlags(TProviderFlags(pfInUpdate) | pfInWhere | pfInKey);
}

void TdmCadProdutos::ValidarFornecedor(TField& F) {
    const int codigo = F.AsInteger();
    if (codigo > 0) {
        TFornecedores fornecedores(nullptr, FSessao.Contexto());
        if (!fornecedores.CheckExist(codigo)) dmCadProdutos_impl::Recusar(QString::fromUtf8("Fornecedor não cadastrado."));
    }
    if (ExisteOutraLinha(cdsFornecedores, "ACODFORNECEDOR", QString::number(codigo)))
        throw Exception(QString::fromUtf8("Este fornecedor já consta na lista de fornecedor do produto."));
}

int TdmCadProdutos::ContarReferencia(const QString& CodProduto, const QString& Referencia) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from produtos where acodproduto <> :acodproduto and "
                                       "(areferencia <> '') and (areferencia = :areferencia)"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("areferencia")).SetAsString(Referencia);
    q->Open();
    return q->Fields()[0].AsInteger();
}

bool TdmCadProdutos::Nome(TChaveGeral Chave, const QVariant& Codigo, QString& Nome) {
    static const char* const Sqls[] = {
        "select adescricao from classes where acodclasse = :codigo",
        "select adescricao from subclasses where acodsubclasse = :codigo",
        "select descricao from marcas where id = :codigo",
        "select arazaosocial from fornecedor where acodfornecedor = :codigo",
    };
    Nome.clear();
    bool numero = false;
    const int codigo = Codigo.toString().trimmed().toInt(&numero);
    if (!numero) return false;
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QLatin1String(Sqls[Chave]));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
    q->Open();
    if (q->IsEmpty()) return false;
    Nome = q->Fields()[0].AsString();
    return true;
}

QString TdmCadProdutos::UltimoCodigo() {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("SELECT MAX(ACodProduto) FROM Produtos"));
    q->Open();
    return q->Fields()[0].AsString();
}

bool TdmCadProdutos::PrecosGravados(const QString& CodProduto, Currency (&Precos)[6]) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select nprecovendaliq, nprecovenda, npreco_a, npreco_b, nprecoatacado_av, "
                                       "nprecoatacado_ap from produtos where acodproduto = :acodproduto and "
                                       "acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) return false;
    for (int k = 0; k < 6; ++k) Precos[k] = q->Fields()[k].AsCurrency();
    return true;
}

void TdmCadProdutos::RegistrarNoWMS() {
    QString erro;
    try {
        auto configuracao = std::make_shared<TConfiguration>();
        configuracao->SetString(QStringLiteral("server.end_point"), Config->GetEndPointWMS());
        configuracao->SetString(QStringLiteral("server.api_key"), Config->GetApiKeyWMS());
        QString id;
        NovoWmsConferenciaMercadorias(nullptr, configuracao)
            ->SincronizarProduto(FProdutos->GetCodProduto(), FProdutos->GetDescricao(), FProdutos->GetReferencia(),
                                 FProdutos->GetCodBarras(), id);
        if (FProdutos->GetDataSet().State() != dsEdit) FProdutos->Edit();
        FProdutos->SetProductId(id);
        FProdutos->Post();
        return;
    } catch (const Exception& E) {
        erro = E.Message();
    } catch (const std::exception& E) {
        erro = QString::fromUtf8(E.what());
    }
    if (FProdutos->GetDataSet().State() == dsEdit) FProdutos->GetDataSet().Cancel();
    const QString texto =
        QString::fromUtf8("Não foi possível cadastrar o produto no servidor WMS.\r\nErro: %1").arg(erro);
    GetLogger()->Error(texto);
    Perguntar(OnPergunta, texto, QStringLiteral("Cadastro de Produto WMS"), MB_OK | MB_ICONERROR);
}

bool TdmCadProdutos::ConferirNCMSemelhantes(const QString& NCM) {
    if (!cdsSemelhantes.Active()) return true;
    TClientDataSet copia;
    copia.CloneCursor(cdsSemelhantes, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (copia.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString() == NCM) continue;
        return Perguntar(OnPergunta,
                         QString::fromUtf8("Atenção! Existem produtos semelhantes com NCM diferente do NCM do produto "
                                           "principal. Deseja continuar?"),
                         QStringLiteral("NCM diferente"), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    return true;
}

void TdmCadProdutos::AplicarLista(TClientDataSet& Lista) {
    if (!Lista.Active()) return;
    Lista.CheckBrowseMode();
    if (Lista.ChangeCount() == 0) return;
    QString erro;
    Lista.OnReconcileError = [&erro](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
        if (erro.isEmpty()) erro = E.Message();
        Acao = raAbort;
    };
    int erros = 0;
    try {
        erros = Lista.ApplyUpdates(0);
    } catch (...) {
        Lista.OnReconcileError = nullptr;
        throw;
    }
    Lista.OnReconcileError = nullptr;
    if (erros > 0) throw EDatabaseError(erro.isEmpty() ? QString::fromUtf8("Erro aplicando alterações") : erro);
}

void TdmCadProdutos::Gravar() {
    TDataSet& d = FProdutos->GetDataSet();
    if (d.State() == dsEdit || d.State() == dsInsert) FProdutos->Post();
    // A save rolled back before left the row's change pending again.
    if (FProdutos->TemAlteracoesPendentes()) FProdutos->ApplyUpdates();
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores, &cdsFCP}) AplicarLista(*c);
}
