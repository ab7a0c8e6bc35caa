// Products; the suppliers' codes of products and the budget models.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmBaseProdutos.h>

#include <vector>

using namespace Migracao;

namespace MigracaoProdutos_impl {

// How a column of produtos gets its value from the older row.
enum class TValor {
    Copia,    // the source column of its name, as read
    Padrao,   // the source column, or Padrao where it is null
    Numero,   // the same, as a floating-point number
    Texto,    // the same, as text
    Aparado,  // the same, as text without leading and trailing blanks
    Memo,     // the source column as text; null where it holds only blanks
    Literal,  // Padrao is SQL text standing in the statement
    Codigo,   // worked out below, row by row
};

struct TColuna {
    const char* Nome;
    TValor Valor;
    QVariant Padrao = {};
    const char* De = nullptr;  // the source column where its name differs
};

// The columns of produtos the older row fills. The stock arrives as zero (the
// stock steps rebuild it), the digest empty (recomputed at the end), and the
// columns the older version did not have as their neutral values.
const std::vector<TColuna>& ColunasProdutos() {
    static const QString nulo = QStringLiteral("null"), zero = QStringLiteral("0"), falso = QStringLiteral("'F'");
    static const std::vector<TColuna> colunas{
        {"id", TValor::Copia},
        {"acodproduto", TValor::Texto},
        {"adescricao", TValor::Aparado},
        {"aclasse", TValor::Copia},
        {"asubclasse", TValor::Copia},
        {"icodforn", TValor::Copia},
        {"areferencia", TValor::Copia},
        {"alocalizacao", TValor::Copia},
        {"aunidade", TValor::Aparado, QStringLiteral("UN")},
        {"nprecocusto", TValor::Numero, 0},
        {"nprecocompra", TValor::Numero, 0},
        {"nprecovendaliq", TValor::Numero, 0},
        {"nprecovenda", TValor::Numero, 0},
        {"nprecosugerido", TValor::Numero, 0},
        {"nprecocontabil", TValor::Numero, 0},
        {"nicmscompra", TValor::Numero, 0},
        {"nicmsvenda", TValor::Numero, 0},
        {"nipi", TValor::Numero, 0},
        {"nfrete", TValor::Numero, 0},
        {"ndespesasacessorias", TValor::Numero, 0},
        {"nlucro", TValor::Numero, 0},
        {"niss", TValor::Numero, 0},
        {"nseguro", TValor::Numero, 0},
        {"asituacaotrib", TValor::Texto, QStringLiteral("000")},
        {"ncomisvend", TValor::Numero, 0},
        {"noutros", TValor::Numero, 0},
        {"lsainalistadeprecos", TValor::Padrao, QStringLiteral("T")},
        {"aobservacao", TValor::Texto},
        {"gfotoproduto", TValor::Copia},
        {"acodbarras", TValor::Codigo},
        {"aposicaoaliquota", TValor::Texto, QStringLiteral("00")},
        {"aposicaoaliquotaiss", TValor::Copia},
        {"alegendaaliquota", TValor::Texto, QStringLiteral("T")},
        {"lpesavel", TValor::Texto, QStringLiteral("F")},
        // A product whose flag is null arrives inactive.
        {"linativo", TValor::Texto, QStringLiteral("T")},
        {"nestoqinicial", TValor::Numero, 0},
        {"nestoqatual", TValor::Literal, zero},
        {"nestoquemin", TValor::Numero, 0},
        {"nestoquemax", TValor::Numero, 0},
        {"npontoressup", TValor::Numero, 0},
        {"dultimacompra", TValor::Copia},
        {"dultimavenda", TValor::Copia},
        {"nqtdepend", TValor::Numero, 0},
        {"nqtdeultcompra", TValor::Numero, 0},
        {"dencerramento", TValor::Codigo},
        {"nfatorreducao", TValor::Padrao, 1},
        {"tipoproduto", TValor::Padrao, 1},
        {"class_fiscal", TValor::Copia},
        // Trimmed only so that a refused row names its company plainly: the
        // column pads it again.
        {"acodempresa", TValor::Aparado, QStringLiteral("1")},
        {"nprecoatacado", TValor::Numero, 0},
        {"nqtdeatacado", TValor::Numero, 0},
        {"nestoqreserv", TValor::Literal, zero},
        {"fabricante_id", TValor::Copia},
        {"updated", TValor::Texto, QStringLiteral("F")},
        {"class_abc", TValor::Texto, QStringLiteral("C")},
        {"lconsimpfed", TValor::Padrao, QStringLiteral("T")},
        {"npreco_a", TValor::Padrao, 0},
        {"npreco_b", TValor::Padrao, 0},
        {"dult_atlz", TValor::Copia},
        {"garantia", TValor::Copia},
        {"nobs_nota", TValor::Copia},
        {"nprecocompra_nf", TValor::Padrao, 0},
        {"aembalagem", TValor::Padrao, 1},
        {"nfatorreducao_compra", TValor::Padrao, 1},
        {"lbalanco", TValor::Literal, falso},
        {"nprecovendaund2", TValor::Numero, 0},
        {"nagregado", TValor::Numero, 0},
        {"aobs_complementar", TValor::Memo, {}, "aobs_complementar_memo"},
        {"adescricao_fiscal", TValor::Memo, {}, "adescricao_fiscal_memo"},
        {"dcadastro", TValor::Codigo},
        {"nprecoatacado_ap", TValor::Numero, 0, "npreco_aprazo_atacado"},
        {"nprecoatacado_av", TValor::Numero, 0, "npreco_aprazo_varejo"},
        {"nestoq_rma", TValor::Numero, 0},
        {"nlucro2", TValor::Numero, 0},
        {"base_calculo_preco", TValor::Numero, 0},
        {"genero", TValor::Copia},
        {"npeso_liq", TValor::Padrao, 0},
        {"modbasecalc_icms", TValor::Copia},
        {"class_fiscal_servico", TValor::Copia},
        {"dult_atlz_preco", TValor::Copia},
        {"npercicmsfrete", TValor::Padrao, 0},
        {"cod_fortes", TValor::Copia},
        {"npeso_bruto", TValor::Numero, 0},
        {"marca", TValor::Copia},
        {"nipi_venda", TValor::Numero, 0},
        {"cst_ipi", TValor::Padrao, 0},
        {"md5", TValor::Literal, nulo},
        {"nestoqinicial_dia", TValor::Literal, zero},
        {"cod_fabr", TValor::Literal, nulo},
        {"aobs_trib", TValor::Literal, nulo},
        {"nestoqbloq", TValor::Literal, zero},
        {"nlucro_a", TValor::Literal, zero},
        {"nlucro_b", TValor::Literal, zero},
        {"nprecousuario1", TValor::Literal, zero},
        {"nprecousuario2", TValor::Literal, zero},
        {"nprecocompra_nf_ipi", TValor::Literal, zero},
        {"nperccustoadic", TValor::Literal, zero},
        {"cod_anp", TValor::Literal, nulo},
        {"linha_producao_id", TValor::Literal, nulo},
        {"lcontrolar_validade_lote", TValor::Literal, falso},
        {"lpossui_serial_producao", TValor::Literal, falso},
        // The weighable flag becomes the fractional-sale flag.
        {"venda_frac", TValor::Codigo},
        {"cest", TValor::Literal, nulo},
        {"cod_conta_ctb", TValor::Literal, nulo},
        {"num_fci", TValor::Literal, nulo},
        {"marca_id", TValor::Literal, nulo},
        {"referencias_adicionais", TValor::Literal, nulo},
    };
    return colunas;
}

// A product is keyed by its company and code: the same code in two
// companies is two products.
QStringList ComandoProdutos() {
    QStringList nomes, valores;
    for (const TColuna& c : ColunasProdutos()) {
        nomes << QLatin1String(c.Nome);
        valores << (c.Valor == TValor::Literal ? c.Padrao.toString() : u':' + QLatin1String(c.Nome));
    }
    return {QStringLiteral("update or insert into produtos ("),
            nomes.join(QStringLiteral(", ")),
            QStringLiteral(")"),
            QStringLiteral("values ("),
            valores.join(QStringLiteral(", ")),
            QStringLiteral(")"),
            QStringLiteral("matching (acodempresa, acodproduto)")};
}

QVariant ComoTexto(const QVariant& Valor, bool Aparar) {
    if (!Valor.isValid()) return Valor;
    const QString t =
        Valor.userType() == QMetaType::QByteArray ? QString::fromLatin1(Valor.toByteArray()) : Valor.toString();
    return Aparar ? t.trimmed() : t;
}

// Where a source column (Campo) or a target parameter is, by its name; the
// last of equal names, as the copy by name takes it.
int Indice(const TParams& Lista, const QString& Nome, bool Campo) {
    for (int i = Lista.Count() - 1; i >= 0; --i)
        if (Lista[i].Name().compare(Nome, Qt::CaseInsensitive) == 0) return i;
    throw EInvalidOperation((Campo ? QString::fromUtf8("A coluna %1 não existe na origem.")
                                   : QString::fromUtf8("O parâmetro %1 não existe no destino."))
                                .arg(Nome.toUpper()));
}

// The row's values into the products statement, with the source columns and
// target parameters looked up once, on the first row: a large table pays
// for names only once.
class TMapaProdutos {
public:
    void Preencher(const TIBSQL& Linha, TParams& Destino) {
        if (FPassos.empty()) Resolver(Linha, Destino);
        const TParams& campos = Linha.Fields();
        for (const TPasso& p : FPassos) {
            const TColuna& c = *p.Coluna;
            TParam& alvo = Destino[p.Alvo];
            switch (c.Valor) {
                case TValor::Padrao:
                    alvo.SetValue(ValorOuPadrao(campos[p.Fonte], c.Padrao));
                    break;
                case TValor::Numero:
                    // AsFloat reads the decimal columns too, which come as Currency.
                    alvo.SetAsFloat(campos[p.Fonte].IsNull() ? c.Padrao.toDouble() : campos[p.Fonte].AsFloat());
                    break;
                case TValor::Texto:
                case TValor::Aparado:
                    alvo.SetValue(ComoTexto(ValorOuPadrao(campos[p.Fonte], c.Padrao), c.Valor == TValor::Aparado));
                    break;
                case TValor::Memo: {
                    const QVariant v = ComoTexto(campos[p.Fonte].Value(), false);
                    alvo.SetValue(v.isValid() && !v.toString().trimmed().isEmpty() ? v : QVariant());
                    break;
                }
                default:
                    break;
            }
        }
        const TParam& codigo = campos[FCodigo];
        Destino[FCodBarras].SetValue(
            ComoTexto(campos[FFonteCodBarras].IsNull() ? codigo.Value() : campos[FFonteCodBarras].Value(), false));
        Destino[FEncerramento].SetAsDate(Date());
        Destino[FCadastro].SetValue(campos[FFonteCadastro].IsNull() ? QVariant::fromValue(Now())
                                                                    : campos[FFonteCadastro].Value());
        Destino[FVendaFrac].SetValue(Destino[FPesavel].Value());
    }

private:
    struct TPasso {
        const TColuna* Coluna;
        int Fonte;
        int Alvo;
    };
    void Resolver(const TIBSQL& Linha, const TParams& Destino) {
        const TParams& campos = Linha.Fields();
        for (const TColuna& c : ColunasProdutos()) {
            if (c.Valor == TValor::Literal) continue;
            const QString nome = QLatin1String(c.Nome);
            // Every column read must be there, also those copied by name.
            if (c.Valor != TValor::Codigo) {
                const int fonte = Indice(campos, c.De ? QLatin1String(c.De) : nome, true);
                if (c.Valor != TValor::Copia) FPassos.push_back({&c, fonte, Indice(Destino, nome, false)});
            }
        }
        FCodigo = Indice(campos, QStringLiteral("acodproduto"), true);
        FFonteCodBarras = Indice(campos, QStringLiteral("acodbarras"), true);
        FFonteCadastro = Indice(campos, QStringLiteral("dcadastro"), true);
        FCodBarras = Indice(Destino, QStringLiteral("acodbarras"), false);
        FEncerramento = Indice(Destino, QStringLiteral("dencerramento"), false);
        FCadastro = Indice(Destino, QStringLiteral("dcadastro"), false);
        FPesavel = Indice(Destino, QStringLiteral("lpesavel"), false);
        FVendaFrac = Indice(Destino, QStringLiteral("venda_frac"), false);
    }
    std::vector<TPasso> FPassos;
    int FCodigo = -1, FFonteCodBarras = -1, FFonteCadastro = -1;
    int FCodBarras = -1, FEncerramento = -1, FCadastro = -1, FPesavel = -1, FVendaFrac = -1;
};

// The second unit the older product row kept, as a row of the units table.
class TMapaUnidades {
public:
    explicit TMapaUnidades(IConnectionSession& Destino)
        : FComando(Comando(Destino, {QStringLiteral("update or insert into produtos_unidades "),
                                     QStringLiteral("(acodproduto, unidade, fator_conv)"), QStringLiteral(" values "),
                                     QStringLiteral("(:acodproduto, :unidade, :fator_conv)"),
                                     QStringLiteral("matching (acodproduto, unidade)")})) {
        FComando->Prepare();
    }
    void Gravar(const TIBSQL& Linha) {
        const TParams& campos = Linha.Fields();
        if (FCodigo < 0) {
            FCodigo = Indice(campos, QStringLiteral("acodproduto"), true);
            FUnidade = Indice(campos, QStringLiteral("aunidade2"), true);
            FFator = Indice(campos, QStringLiteral("nunid_trans"), true);
        }
        TParams& p = FComando->Params();
        p[0].SetValue(ComoTexto(campos[FCodigo].Value(), false));
        p[1].SetValue(ComoTexto(ValorOuPadrao(campos[FUnidade], QStringLiteral("UN")), true));
        p[2].SetAsFloat(campos[FFator].IsNull() ? 1.0 : campos[FFator].AsFloat());
        FComando->ExecQuery();
    }

private:
    std::unique_ptr<TIBSQL> FComando;
    int FCodigo = -1, FUnidade = -1, FFator = -1;
};

// A step of one pass over one table, copied name for name.
TPassoTabela PassoTabela(const char* Controle, const QString& Texto, const QStringList& Origem,
                         const QStringList& Destino, TContagem Contagem) {
    TPassoTabela p;
    p.Controle = QLatin1String(Controle);
    p.Texto = Texto;
    p.Origem = Origem;
    p.Destino = Destino;
    p.Contagem = Contagem;
    return p;
}

}  // namespace MigracaoProdutos_impl

using namespace MigracaoProdutos_impl;

void TDatabaseMigrator::RegistrarPassosProdutos() {
    Ligar("ImportarProdutos", [this] { ImportarProdutos(); });
    Ligar("ImportarProdutosFornecedores", [this] { ImportarProdutosFornecedores(); });
    Ligar("ImportarOrcamentosModelos", [this] { ImportarOrcamentosModelos(); });
    Ligar("ImportarOrcamentosModelosItens", [this] { ImportarOrcamentosModelosItens(); });
}

void TDatabaseMigrator::ImportarProdutos() {
    ExecutarPasso(QStringLiteral("PRODUTOS"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Importando os produtos..."));
        TMapaProdutos produtos;
        TMapaUnidades unidades(Destino);
        TPassada p;
        p.Progresso = QStringLiteral("Importando produtos...");
        // The observation comes once, with the other columns: the count of
        // the rows reads this query as a derived table, which takes no
        // column twice. The two long texts come whole: our columns hold any
        // length, and a cut would lose their end.
        p.Origem = {
            QStringLiteral("select trim(p.aobs_complementar) as aobs_complementar_memo,"),
            QStringLiteral("trim(p.adescricao_fiscal) as adescricao_fiscal_memo,"),
            QStringLiteral("p.* from produtos p order by p.id")};
        p.Destino = ComandoProdutos();
        p.Intervalo = 1000;
        // The unit row goes with its product: a refusal of either names the product.
        p.Mapear = [&](const TIBSQL& Linha, TParams& Alvo) {
            produtos.Preencher(Linha, Alvo);
            unidades.Gravar(Linha);
        };
        Contagens[ctProdutos] = CopiarLinhas(Origem, Destino, p);
        // In the copy's transaction: the digests cover the rows just written
        // and those the target had, and go with them or not at all.
        Mensagem(QStringLiteral("Importando produtos...: inicializando MD5..."));
        TBaseProdutos::AtualizarTodosMD5(Destino.Contexto());
    });
}

void TDatabaseMigrator::ImportarProdutosFornecedores() {
    CopiarTabela(PassoTabela(
        "PRODUTOS_FORNECEDORES", QStringLiteral("Importando produtos/fornecedores..."),
        {QStringLiteral("select * from produtos_fornecedor order by id ")},
        {QStringLiteral("update or insert into produtos_fornecedor "),
         QStringLiteral("  (cnpj_fornecedor, acodproduto, acodproduto_fornecedor) "), QStringLiteral(" values "),
         QStringLiteral("  (:cnpj_fornecedor, :acodproduto, :acodproduto_fornecedor) "),
         QStringLiteral("  matching (cnpj_fornecedor, acodproduto, acodproduto_fornecedor) ")},
        ctProdutosFornecedores));
}

// A model is matched on its number and description both: a target model of
// that number under another description refuses the row.
void TDatabaseMigrator::ImportarOrcamentosModelos() {
    CopiarTabela(PassoTabela("ORCAMENTOS_MODELOS", QString::fromUtf8("Importando os Orçamentos Modelos..."),
                             {QStringLiteral("select * from orcamentos_modelos order by id")},
                             {QStringLiteral("update or insert into orcamentos_modelos "),
                              QStringLiteral("  (id, adescricao) "), QStringLiteral("values "),
                              QStringLiteral("  (:id, :adescricao) "), QStringLiteral("matching (id, adescricao)")},
                             ctOrcamentosModelos));
}

void TDatabaseMigrator::ImportarOrcamentosModelosItens() {
    CopiarTabela(PassoTabela(
        "ORCAMENTOS_MODELOS_ITEMS", QString::fromUtf8("Importando os Orçamentos Modelos Itens..."),
        {QStringLiteral("select * from orcamentos_modelos_items order by id")},
        {QStringLiteral("update or insert into orcamentos_modelos_items "),
         QStringLiteral("  (id, orcamento_modelo_id, acodproduto, acodempresa, nqtde) "), QStringLiteral("values "),
         QStringLiteral("  (:id, :orcamento_modelo_id, :acodproduto, :acodempresa, :nqtde) "),
         QStringLiteral("matching (id)")},
        ctOrcamentosModelosItens));
}
