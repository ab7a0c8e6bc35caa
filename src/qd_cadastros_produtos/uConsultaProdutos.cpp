#include "uConsultaProdutos.h"

#include <Cp1252.h>
#include <Dinheiro.h>
#include <dmConsulta.h>
#include <dmProdutos.h>
#include <ztIBQuery.h>

const char* const CamposConProdutos =
    "p.*, cl.adescricao as classe, sc.adescricao as subclasse, p.alocalizacao, p.linativo, p.nlucro, "
    "p.nicmscompra, p.nicmsvenda, a.percentual, fn.arazaosocial as fornecedor, fb.arazaosocial as fabricante, "
    "case p.lbalanco when 'T' then 'Sim' else 'Não' end desc_balanco, p.cst_ipi, "
    "substring(p.asituacaotrib from 2 for 2) cst_icms, m.descricao descr_marca";
const char* const TabelasConProdutos =
    "produtos p left join classes cl on (p.aclasse = cl.acodclasse) left join aliquotas a on (p.aposicaoaliquota = "
    "a.aliquota) left join subclasses sc on (p.asubclasse = sc.acodsubclasse) left join fornecedor fn on "
    "(p.icodforn = fn.acodfornecedor) left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) left join "
    "marcas m on (p.marca_id = m.id)";
const char* const TabelasContagemConProdutos =
    "produtos p left join classes cl on (p.aclasse = cl.acodclasse) left join subclasses sc on (p.asubclasse = "
    "sc.acodsubclasse) left join fornecedor fn on (p.icodforn = fn.acodfornecedor) left join fornecedor fb on "
    "(p.fabricante_id = fb.acodfornecedor) left join marcas m on (p.marca_id = m.id)";

namespace uConsultaProdutos_impl {

IConsultaPtr Consulta(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

}  // namespace uConsultaProdutos_impl

using namespace uConsultaProdutos_impl;

QList<TSetorEstoque> LerSetoresEstoque(bool ComRomaneio) {
    IConsultaPtr q = Consulta(ComRomaneio ? QStringLiteral("select id, nome from setores_emp order by id")
                                          : QStringLiteral("select id, nome from setores_emp where id < 1000 order by id"));
    q->Open();
    QList<TSetorEstoque> setores;
    for (; !q->Eof(); q->Next())
        setores.append({q->Fields()[0].AsInteger(), q->Fields()[1].AsString().trimmed()});
    return setores;
}

QHash<int, double> EstoquePorSetor(const QString& CodProduto) {
    IConsultaPtr q = Consulta(QStringLiteral(
        "select p.setor_id, p.nestoqatual from produtos_estoque p where p.acodproduto = :codigo and "
        "p.nestoqatual is not null"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(CodProduto);
    q->Open();
    QHash<int, double> estoque;
    for (; !q->Eof(); q->Next()) estoque.insert(q->Fields()[0].AsInteger(), q->Fields()[1].AsFloat());
    return estoque;
}

bool NomeDoCodigo(TCodigoConProdutos Tipo, int Codigo, QString& Nome) {
    static const char* const sql[] = {
        "select adescricao from classes where acodclasse = :codigo",
        "select adescricao from subclasses where acodsubclasse = :codigo",
        "select arazaosocial from fornecedor where acodfornecedor = :codigo",
        "select arazaosocial from fornecedor where acodfornecedor = :codigo",
        "select descricao from marcas where id = :codigo",
    };
    IConsultaPtr q = Consulta(QString::fromLatin1(sql[int(Tipo)]));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Open();
    if (q->IsEmpty()) return false;
    Nome = q->Fields()[0].AsString().trimmed();
    return true;
}

QString CodigoNaoCadastrado(TCodigoConProdutos Tipo) {
    switch (Tipo) {
        case TCodigoConProdutos::Classe: return QStringLiteral("Grupo não cadastrado");
        case TCodigoConProdutos::SubClasse: return QStringLiteral("Subgrupo não cadastrada");
        case TCodigoConProdutos::Marca: return QStringLiteral("Marca não cadastrada");
        default: return QStringLiteral("Fornecedor não cadastrado");
    }
}

namespace uConsultaProdutos_impl {

// Acao on every listed product, found by code, in one transaction of a
// session of its own (Parametros: the session's transaction settings): any
// error undoes every row and is raised.
void ParaCadaProduto(const QStringList& Codigos, const QString& Parametros,
                     const std::function<void(TProdutos& Produto)>& Acao) {
    IConnectionSessionPtr sessao = Connection->NovaSessao(Parametros);
    sessao->StartTransaction();
    TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
    try {
        for (const QString& codigo : Codigos) {
            if (!produtos.LocalizarPorCodigo(codigo))
                throw uAppCore::EValidationError(QStringLiteral("Produto não encontrado: %1").arg(codigo));
            Acao(produtos);
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace uConsultaProdutos_impl

Currency ReajustarPreco(Currency Preco, double Percentual, bool Arredondar, int Decimais) {
    const Currency acrescimo = AplicarPercentual(Preco, Percentual, TRegraDinheiro::MeioAcima, 4);
    const Currency novo = Preco + acrescimo;
    return Arredondar ? ArredondarDinheiroMeioAcima(novo, Decimais) : novo;
}

void ReajustarPrecosProdutos(const QStringList& Codigos, double Percentual, bool Arredondar, int Decimais) {
    uConsultaProdutos_impl::ParaCadaProduto(Codigos, QString(), [&](TProdutos& Produto) {
        Produto.Edit();
        Produto.SetPrecoVenda(ReajustarPreco(Produto.GetPrecoVenda(), Percentual, Arredondar, Decimais));
        Produto.SetPrecoVendaLiq(ReajustarPreco(Produto.GetPrecoVendaLiq(), Percentual, Arredondar, Decimais));
        Produto.Post();
    });
}

void RecalcularPrecosProdutos(const QStringList& Codigos, bool Forcar,
                              const std::function<void(const QString& Codigo, const QString& Descricao)>& Progresso) {
    // Waits for no other writer: a product locked elsewhere stops the run at once.
    uConsultaProdutos_impl::ParaCadaProduto(
        Codigos, QStringLiteral("read_committed\nrec_version\nnowait"), [&](TProdutos& Produto) {
            if (Progresso) Progresso(Produto.GetCodProduto(), Produto.GetDescricao());
            Produto.RecalcularPrecos(Forcar);
        });
}

void AplicarCriterios(TztIBQuery& Query, const TCondicoesNotas& Criterios) {
    for (const QString& c : Criterios.Condicoes) Query.Condicoes.Add(c);
    Query.MontarSQL();
    for (auto it = Criterios.Parametros.cbegin(); it != Criterios.Parametros.cend(); ++it)
        Query.ParamByName(it.key()).SetValue(*it);
}

void PrepararListaPrecoPorClasse(TztIBQuery& Query, const TCondicoesNotas& Criterios) {
    Query.Campos = QStringLiteral(
        "p.acodproduto, p.aembalagem, p.areferencia, p.adescricao, p.aunidade, cast(p.nprecovenda as "
        "numeric(18,4)) as nprecovenda, cast(p.nprecovendaliq as numeric(18,4)) as nprecovendaliq, cl.adescricao "
        "as classe, cl.acodclasse as codclasse, fb.arazaosocial as fabricante");
    // The same joins as the result, so every condition of the search finds its alias here.
    Query.Tabelas = QLatin1String(TabelasContagemConProdutos);
    Query.Condicoes.Clear();
    Query.Condicoes.Add(QStringLiteral("p.lsainalistadeprecos = 'T'"));
    Query.Ordem = QStringLiteral("cl.adescricao, p.adescricao, p.aembalagem");
    AplicarCriterios(Query, Criterios);
}

QByteArray TextoEtiquetasMatricial(const QList<TEtiquetaMatricial>& Produtos, bool LayoutEmpresa, int Copias,
                                   const QString& Empresa, const QString& Fone) {
    const QByteArray crlf("\r\n");
    auto Linha = [&](const QString& Texto, bool Cortar) {
        return Cp1252::Encode(Cortar ? Texto.left(34) : Texto) + crlf;
    };
    QByteArray job("\x1B\x40");
    if (LayoutEmpresa) {
        job += "\x1B\x32";
        for (const TEtiquetaMatricial& p : Produtos)
            for (int i = 0; i < Copias; ++i) {
                job += Linha(Empresa, true);
                job += Linha(QStringLiteral("LOCAL : ") + p.Localizacao, true);
                job += Linha(QStringLiteral("REF.  : ") + p.Referencia, true);
                job += Linha(p.Descricao, true);
                job += Linha(QStringLiteral("FONE  : ") + Fone, true);
                job += crlf;
            }
    } else {
        job += "\x1B\x30";
        for (const TEtiquetaMatricial& p : Produtos) {
            job += Linha(QStringLiteral("CODIGO: ") + p.Codigo, false);
            job += Linha(p.Descricao, false);
            job += crlf;
            job += "PRECO" + Cp1252::Encode(p.Unidade.isEmpty() ? QString() : u'/' + p.Unidade) + ":";
            job += "\x1B\x50\x0E" + Cp1252::Encode(p.Preco) + "\x1B\x50\x12" + crlf;
            job += crlf + crlf + crlf + crlf;
        }
    }
    return job + "\x1B\x32";
}
