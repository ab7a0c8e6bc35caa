#include "dmProdutosComposicao.h"

#include "dmComposicaoProdutos.h"
#include "uComandoProducao.h"

#include <uAppCoreExcecoes.h>
#include <uAppCoreImagens.h>
#include <uQD_Proc.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace dmProdutosComposicao_impl {

QString TipoProduto(TDBContext Ctx, const QString& Codigo, bool& Achado) {
    TComandoProducao q(Ctx, QStringLiteral("select tipoproduto from produtos where acodproduto = :acodproduto and "
                                           "acodempresa = :acodempresa"));
    q.Param("acodproduto", Codigo.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    Achado = !q.Eof();
    return Achado ? q.Texto("tipoproduto") : QString();
}

QString NaoEhMateriaPrima(const QString& Item) {
    return QStringLiteral("O ítem ") + Item.trimmed() + QStringLiteral(" não é matéria-prima.");
}

// The ids of the rows of the product in Tabela that Lista no longer holds.
void ExcluirForaDaLista(TDBContext Ctx, const char* Tabela, const QString& Produto, const QList<int>& Mantidos) {
    QList<int> fora;
    TComandoProducao q(Ctx, QStringLiteral("select id from %1 where acodproduto = :acodproduto").arg(QLatin1String(Tabela)));
    for (q.Param("acodproduto", Produto).Executar(); !q.Eof(); q.Next())
        if (!Mantidos.contains(q.Inteiro("id"))) fora << q.Inteiro("id");
    for (int id : fora)
        TComandoProducao(Ctx, QStringLiteral("delete from %1 where id = :id").arg(QLatin1String(Tabela)))
            .Param("id", id)
            .Executar();
}

void GravarUnidades(TDBContext Ctx, const char* Tabela, const char* Gerador, const QString& Produto,
                    QList<TUnidadeConversao>& Lista) {
    QList<int> mantidos;
    for (const TUnidadeConversao& u : Lista)
        if (u.Id > 0) mantidos << u.Id;
    // Deleted first: a unit removed and typed again must not meet itself.
    ExcluirForaDaLista(Ctx, Tabela, Produto, mantidos);
    const QString tabela = QLatin1String(Tabela);
    for (TUnidadeConversao& u : Lista) {
        if (u.Id > 0) {
            TComandoProducao(Ctx, QStringLiteral("update %1 set unidade = :unidade, fator_conv = :fator where id = :id")
                                      .arg(tabela))
                .Param("unidade", u.Unidade.trimmed())
                .Param("fator", u.Fator)
                .Param("id", u.Id)
                .Executar();
            continue;
        }
        TComandoProducao i(Ctx, QStringLiteral("insert into %1 (id, acodproduto, unidade, fator_conv) values "
                                               "(gen_id(%2, 1), :acodproduto, :unidade, :fator) returning id")
                                    .arg(tabela, QLatin1String(Gerador)));
        i.Param("acodproduto", Produto).Param("unidade", u.Unidade.trimmed()).Param("fator", u.Fator).Executar();
        u.Id = i.Inteiro("id");
    }
}

void GravarItens(TDBContext Ctx, const QString& Produto, QList<TItemComposicaoProduto>& Itens) {
    QList<int> mantidos;
    for (const TItemComposicaoProduto& l : Itens)
        if (l.Id > 0) mantidos << l.Id;
    ExcluirForaDaLista(Ctx, "pcp_composicao", Produto, mantidos);
    for (TItemComposicaoProduto& l : Itens) {
        const auto parametros = [&](TComandoProducao& q) {
            q.Param("item_id", l.Item.trimmed())
                .Param("qtde", l.Qtde)
                .Param("unid", l.Unid.trimmed())
                .Param("peso", l.Peso)
                .Param("observacao", l.Observacao.trimmed());
        };
        if (l.Id > 0) {
            TComandoProducao u(Ctx, QStringLiteral("update pcp_composicao set item_id = :item_id, qtde = :qtde, unid "
                                                   "= :unid, peso = :peso, observacao = :observacao where id = :id"));
            parametros(u);
            u.Param("id", l.Id).Executar();
            continue;
        }
        TComandoProducao i(Ctx, QStringLiteral("insert into pcp_composicao (id, acodproduto, item_id, qtde, unid, "
                                               "peso, observacao) values (gen_id(pcp_composicao_idgen, 1), "
                                               ":acodproduto, :item_id, :qtde, :unid, :peso, :observacao) returning "
                                               "id"));
        parametros(i);
        i.Param("acodproduto", Produto).Executar();
        l.Id = i.Inteiro("id");
    }
}

// Attachments are never changed once stored: the ones no longer listed go,
// the new ones are inserted.
void GravarAnexos(TDBContext Ctx, const QString& Produto, QList<TAnexoProduto>& Anexos) {
    QList<int> mantidos, fora;
    for (const TAnexoProduto& a : Anexos)
        if (a.Id > 0) mantidos << a.Id;
    TComandoProducao q(Ctx, QStringLiteral("select id from produtos_anexos where acodempresa = :acodempresa and "
                                           "acodproduto = :acodproduto"));
    for (q.Param("acodempresa", EmpresaProducao()).Param("acodproduto", Produto).Executar(); !q.Eof(); q.Next())
        if (!mantidos.contains(q.Inteiro("id"))) fora << q.Inteiro("id");
    for (int id : fora)
        TComandoProducao(Ctx, QStringLiteral("delete from produtos_anexos where id = :id")).Param("id", id).Executar();
    for (TAnexoProduto& a : Anexos) {
        if (a.Id > 0) continue;
        TComandoProducao i(Ctx, QStringLiteral("insert into produtos_anexos (id, acodempresa, acodproduto, descricao, "
                                               "conteudo, nome_arquivo, data_hora, usuario_id) values "
                                               "(gen_id(produtos_anexos_idgen, 1), :acodempresa, :acodproduto, "
                                               ":descricao, :conteudo, :nome_arquivo, :data_hora, :usuario_id) "
                                               "returning id"));
        i.Param("acodempresa", EmpresaProducao())
            .Param("acodproduto", Produto)
            .Param("descricao", a.Descricao)
            .Param("conteudo", a.Conteudo)
            .Param("nome_arquivo", a.NomeArquivo)
            .Data("data_hora", a.DataHora)
            .Param("usuario_id", a.UsuarioId)
            .Executar();
        a.Id = i.Inteiro("id");
    }
}

}  // namespace dmProdutosComposicao_impl

using namespace dmProdutosComposicao_impl;

bool TProdutosComposicao::Carregar(TDBContext Ctx, const QString& CodProduto, TProdutoComposicao& Produto) {
    TComandoProducao p(Ctx, QStringLiteral("select p.acodproduto, p.adescricao, p.aunidade, p.tipoproduto, "
                                           "p.linha_producao_id, l.descricao from produtos p left join pcp_linhas l "
                                           "on (p.linha_producao_id = l.id) where p.acodproduto = :acodproduto and "
                                           "p.acodempresa = :acodempresa"));
    p.Param("acodproduto", CodProduto.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    if (p.Eof()) return false;
    TProdutoComposicao r;
    r.CodProduto = p.Texto("acodproduto");
    r.Descricao = p.Texto("adescricao");
    r.Unidade = p.Texto("aunidade");
    r.Tipo = p.Texto("tipoproduto");
    // A line that no longer exists is no line.
    if (!p.Texto("descricao").isEmpty()) {
        r.LinhaId = p.Inteiro("linha_producao_id");
        r.DescLinha = p.Texto("descricao");
    }
    // Rows whose item the company does not have are not listed.
    TComandoProducao c(Ctx, QStringLiteral("select c.id, c.item_id, c.qtde, c.unid, c.peso, c.observacao, "
                                           "p.adescricao from pcp_composicao c inner join produtos p on (p.acodproduto "
                                           "= c.item_id and p.acodempresa = :acodempresa) where c.acodproduto = "
                                           ":acodproduto order by c.id"));
    for (c.Param("acodproduto", r.CodProduto).Param("acodempresa", EmpresaProducao()).Executar(); !c.Eof(); c.Next())
        r.Itens.append({c.Inteiro("id"), c.Texto("item_id"), c.Texto("adescricao"), c.Numero("qtde"), c.Texto("unid"),
                        c.Numero("peso"), c.Texto("observacao")});
    TComandoProducao u(Ctx, QStringLiteral("select u.id, u.unidade, u.fator_conv, m.descricao from produtos_unidades u "
                                           "inner join unidades_medida m on (m.unidade = u.unidade) where "
                                           "u.acodproduto = :acodproduto order by u.id"));
    for (u.Param("acodproduto", r.CodProduto).Executar(); !u.Eof(); u.Next())
        r.UnidadesCompra.append({u.Inteiro("id"), u.Texto("unidade"), u.Numero("fator_conv"), u.Texto("descricao")});
    TComandoProducao k(Ctx, QStringLiteral("select id, unidade, fator_conv from produtos_unidades_composicao where "
                                           "acodproduto = :acodproduto order by id"));
    for (k.Param("acodproduto", r.CodProduto).Executar(); !k.Eof(); k.Next())
        r.UnidadesComposicao.append({k.Inteiro("id"), k.Texto("unidade"), k.Numero("fator_conv"), QString()});
    TComandoProducao a(Ctx, QStringLiteral("select a.id, a.descricao, a.nome_arquivo, a.conteudo, a.data_hora, "
                                           "a.usuario_id, u.anomeusuario from produtos_anexos a left join usuarios u "
                                           "on (u.acodusuario = a.usuario_id) where a.acodempresa = :acodempresa and "
                                           "a.acodproduto = :acodproduto order by a.data_hora, a.id"));
    for (a.Param("acodempresa", EmpresaProducao()).Param("acodproduto", r.CodProduto).Executar(); !a.Eof(); a.Next())
        r.Anexos.append({a.Inteiro("id"), a.Texto("descricao"), a.Texto("nome_arquivo"), a.Campo("conteudo").AsBlob(),
                         a.Campo("data_hora").AsDateTime(), a.Inteiro("usuario_id"), a.Texto("anomeusuario")});
    Produto = r;
    return true;
}

bool TProdutosComposicao::CarregarItem(TDBContext Ctx, const QString& CodItem, TItemComposicaoProduto& Linha) {
    TComandoProducao q(Ctx, QStringLiteral("select p.acodproduto, p.adescricao, p.aunidade from produtos p where "
                                           "p.acodproduto = :acodproduto and p.acodempresa = :acodempresa"));
    q.Param("acodproduto", CodItem.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) {
        Linha.Item.clear();
        Linha.Descricao.clear();
        Linha.Unid.clear();
        return false;
    }
    Linha.Item = q.Texto("acodproduto");
    Linha.Descricao = q.Texto("adescricao");
    if (Linha.Unid.trimmed().isEmpty()) Linha.Unid = q.Texto("aunidade");
    return true;
}

void TProdutosComposicao::ValidarItem(TDBContext Ctx, const TProdutoComposicao& Produto, int Indice) {
    const QString item = Produto.Itens.value(Indice).Item.trimmed();
    if (item.isEmpty()) return;
    bool achado = false;
    const QString tipo = TipoProduto(Ctx, item, achado);
    if (!achado) RecusarProducao(QStringLiteral("Item não cadastrado."));
    if (tipo != u"P") RecusarProducao(NaoEhMateriaPrima(item));
    if (item == Produto.CodProduto.trimmed())
        RecusarProducao(QStringLiteral("Não é possível fazer com que um produto seja composto dele mesmo."));
    for (int i = 0; i < Produto.Itens.size(); ++i)
        if (i != Indice && Produto.Itens[i].Item.trimmed() == item)
            RecusarProducao(QStringLiteral("Este item já consta na composição"));
    for (const TNivelComposicao& n : TComposicaoProdutos::MontarNiveis(item, 1, Ctx))
        if (n.CodFilho == Produto.CodProduto.trimmed())
            RecusarProducao(QStringLiteral("O item %1 já leva o produto %2 na sua composição: um não pode compor o "
                                           "outro.")
                                .arg(item, Produto.CodProduto.trimmed()));
}

void TProdutosComposicao::ValidarUnidadeMedida(TDBContext Ctx, const QString& Unidade) {
    if (Unidade.trimmed().isEmpty()) return;
    TComandoProducao q(Ctx, QStringLiteral("select unidade from unidades_medida where unidade = :unidade"));
    if (q.Param("unidade", Unidade.trimmed()).Executar().Eof())
        RecusarProducao(QStringLiteral("Unidade de medida não cadastrada."));
}

void TProdutosComposicao::ValidarUnidade(TDBContext Ctx, const QList<TUnidadeConversao>& Lista, int Indice,
                                         bool Compra) {
    const TUnidadeConversao u = Lista.value(Indice);
    if (u.Unidade.trimmed().isEmpty()) RecusarProducao(QStringLiteral("Unidade de medida não cadastrada."));
    ValidarUnidadeMedida(Ctx, u.Unidade);
    for (int i = 0; i < Lista.size(); ++i)
        if (i != Indice && Lista[i].Unidade.trimmed() == u.Unidade.trimmed())
            RecusarProducao(QStringLiteral("Esta unidade de medida já consta na lista."));
    if (Compra && u.Fator <= ToleranciaProducao)
        RecusarProducao(QStringLiteral("O fator de conversão não pode ser menor ou igual a 0 (zero)"));
}

QString TProdutosComposicao::DescricaoUnidade(TDBContext Ctx, const QString& Unidade) {
    TComandoProducao q(Ctx, QStringLiteral("select descricao from unidades_medida where unidade = :unidade"));
    q.Param("unidade", Unidade.trimmed()).Executar();
    return q.Eof() ? QString() : q.Texto("descricao");
}

bool TProdutosComposicao::DescricaoLinha(TDBContext Ctx, int LinhaId, QString& Descricao) {
    TComandoProducao q(Ctx, QStringLiteral("select descricao from pcp_linhas where id = :id"));
    q.Param("id", LinhaId).Executar();
    Descricao = q.Eof() ? QString() : q.Texto("descricao");
    return !q.Eof();
}

void TProdutosComposicao::Gravar(TDBContext Ctx, TProdutoComposicao& Produto) {
    static const QRegularExpression letra(QStringLiteral("[A-Za-z]"));
    if (!Produto.Descricao.contains(letra))
        RecusarProducao(QStringLiteral("Descrição inválida. Não é permitido uma descrição apenas numérica"));
    const bool servico = Produto.Tipo == u"2" || Produto.Tipo == u"3";
    if (Produto.UnidadesCompra.isEmpty() && !servico)
        RecusarProducao(QStringLiteral("Não é possível salvar um produto sem unidade de medida de compra"));
    if (Produto.UnidadesComposicao.isEmpty())
        RecusarProducao(QStringLiteral("Não é possível salvar um produto sem unidade de conversão da composicao"));
    for (int i = 0; i < Produto.UnidadesCompra.size(); ++i) ValidarUnidade(Ctx, Produto.UnidadesCompra, i, true);
    for (int i = 0; i < Produto.UnidadesComposicao.size(); ++i)
        ValidarUnidade(Ctx, Produto.UnidadesComposicao, i, false);
    for (const TItemComposicaoProduto& l : Produto.Itens) {
        // A semi-finished item already in a composition stays; typing one in is refused by ValidarItem.
        bool achado = false;
        const QString tipo = TipoProduto(Ctx, l.Item, achado);
        if (!achado) RecusarProducao(QStringLiteral("Item não cadastrado."));
        if (tipo != u"P" && tipo != u"S") RecusarProducao(NaoEhMateriaPrima(l.Item));
        ValidarUnidadeMedida(Ctx, l.Unid);
    }
    TProdutoComposicao gravado = Produto;
    const QString codigo = gravado.CodProduto.trimmed();
    GravarItens(Ctx, codigo, gravado.Itens);
    GravarUnidades(Ctx, "produtos_unidades", "produtos_unidades_idgen", codigo, gravado.UnidadesCompra);
    GravarUnidades(Ctx, "produtos_unidades_composicao", "produtos_unidades_comp_idgen", codigo,
                   gravado.UnidadesComposicao);
    GravarAnexos(Ctx, codigo, gravado.Anexos);
    if (gravado.LinhaId != 0)
        TComandoProducao(Ctx, QStringLiteral("update produtos set linha_producao_id = :linha_producao_id where "
                                             "acodproduto = :acodproduto and acodempresa = :acodempresa"))
            .Param("linha_producao_id", gravado.LinhaId)
            .Param("acodproduto", codigo)
            .Param("acodempresa", EmpresaProducao())
            .Executar();
    // The rows as written must still explode: a cycle through a component
    // saved elsewhere meanwhile is refused here, in the same transaction.
    TComposicaoProdutos::MontarNiveis(codigo, 1, Ctx);
    Produto = gravado;
}

void TProdutosComposicao::Excluir(TDBContext Ctx, const QString& CodProduto) {
    QString descricao;
    if (!DescricaoProdutoProducao(Ctx, CodProduto, descricao)) return;
    GravarLogSistemaNaTransacao(QStringLiteral("Produto Excluído: %1-%2").arg(CodProduto.trimmed(), descricao), 3,
                                *Ctx.Transaction);
    // Its composition goes with it: rows of a product that no longer exists
    // would still be read by the explosions of the other company.
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_composicao where acodproduto = :acodproduto and not exists "
                                         "(select 1 from produtos p where p.acodproduto = :outro and p.acodempresa <> "
                                         ":acodempresa)"))
        .Param("acodproduto", CodProduto.trimmed())
        .Param("outro", CodProduto.trimmed())
        .Param("acodempresa", EmpresaProducao())
        .Executar();
    TComandoProducao(Ctx, QStringLiteral("delete from produtos_anexos where acodproduto = :acodproduto and "
                                         "acodempresa = :acodempresa"))
        .Param("acodproduto", CodProduto.trimmed())
        .Param("acodempresa", EmpresaProducao())
        .Executar();
    TComandoProducao(Ctx, QStringLiteral("delete from produtos where acodproduto = :acodproduto and acodempresa = "
                                         ":acodempresa"))
        .Param("acodproduto", CodProduto.trimmed())
        .Param("acodempresa", EmpresaProducao())
        .Executar();
}

QList<TNoComposicao> TProdutosComposicao::Arvore(TDBContext Ctx, const QString& CodProduto) {
    const QList<TNivelComposicao> niveis = TComposicaoProdutos::MontarNiveis(CodProduto, 1, Ctx);
    QHash<QString, QString> descricoes;
    for (const TNivelComposicao& n : niveis) {
        if (descricoes.contains(n.CodFilho)) continue;
        QString d;
        DescricaoProdutoProducao(Ctx, n.CodFilho, d);
        descricoes.insert(n.CodFilho, d);
    }
    // The levels come depth first ("001", "001.001", "002"): each row hangs
    // under the last row one level up.
    QList<TNoComposicao> raiz;
    QList<QList<TNoComposicao>*> pilha{&raiz};
    for (const TNivelComposicao& n : niveis) {
        const int profundidade = int(n.Nivel.count(u'.')) + 1;
        while (pilha.size() > profundidade) pilha.removeLast();
        QList<TNoComposicao>* irmaos = pilha.last();
        irmaos->append({n.CodFilho, descricoes.value(n.CodFilho), {}});
        pilha.append(&irmaos->last().Itens);
    }
    return raiz;
}

bool TProdutosComposicao::DetalheItem(TDBContext Ctx, const QString& Pai, const QString& Item,
                                      TDetalheItemComposicao& Detalhe) {
    TComandoProducao q(Ctx, QStringLiteral("select qtde, unid, observacao from pcp_composicao p where p.acodproduto = "
                                           ":acodproduto and item_id = :item_id"));
    q.Param("acodproduto", Pai.trimmed()).Param("item_id", Item.trimmed()).Executar();
    if (q.Eof()) return false;
    Detalhe = {q.Numero("qtde"), q.Texto("unid"), q.Texto("observacao")};
    return true;
}

void TProdutosComposicao::ValidarNovoAnexo(const TProdutoComposicao& Produto, const QString& Arquivo,
                                           const QString& Descricao) {
    const QString assunto = Descricao.trimmed();
    if (assunto.size() <= 4) RecusarProducao(QStringLiteral("Informe um assunto/descrição válido e tente novamente."));
    for (const TAnexoProduto& a : Produto.Anexos)
        if (a.Descricao.compare(assunto, Qt::CaseInsensitive) == 0)
            RecusarProducao(QStringLiteral("Já existe um anexo com este mesmo assunto/descrição, informe outro e tente "
                                           "novamente."));
    if (Arquivo.trimmed().isEmpty() || !QFileInfo(Arquivo).isFile())
        RecusarProducao(QStringLiteral("O arquivo a ser anexado não foi localizado"));
}

bool TProdutosComposicao::AnexoJpeg(const QString& Arquivo) {
    const QString extensao = QFileInfo(Arquivo).suffix();
    return extensao == u"jpg" || extensao == u"jpeg";
}

void TProdutosComposicao::ValidarJpeg(const QString& Arquivo) {
    // Read whole, as the codec will: a file that only carries the name is
    // refused in words the user reads rather than in the codec's own.
    if (!JpegLegivel(Arquivo)) RecusarProducao(QStringLiteral("O arquivo selecionado não é uma imagem JPEG válida"));
}

QString TProdutosComposicao::ReduzirJpeg(const QString& Arquivo, const QString& Pasta, int PercTamanho,
                                         int PercCompressao) {
    ValidarJpeg(Arquivo);
    if (PercTamanho <= 0) RecusarProducao(QStringLiteral("Tamanho inválido"));
    const QString destino = QDir(Pasta).filePath(QFileInfo(Arquivo).fileName());
    try {
        RecomprimirJpeg(Arquivo, destino, PercTamanho, PercCompressao);
    } catch (const EArgumentoInvalido& e) {
        RecusarProducao(e.Message());
    }
    return destino;
}

TAnexoProduto TProdutosComposicao::NovoAnexo(const TProdutoComposicao& Produto, const QString& Arquivo,
                                             const QString& Descricao) {
    ValidarNovoAnexo(Produto, Arquivo, Descricao);
    const QString assunto = Descricao.trimmed();
    const QFileInfo info(Arquivo);
    if (info.size() > TamanhoMaximoAnexo)
        RecusarProducao(QStringLiteral("O arquivo selecionado excede o limite de tamanho de %1 MB")
                            .arg(TamanhoMaximoAnexo / (1024 * 1024)));
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) RecusarProducao(QStringLiteral("O arquivo a ser anexado não foi localizado"));
    TAnexoProduto a;
    a.Descricao = assunto;
    a.NomeArquivo = info.fileName();
    // The column holds 80 characters: a longer name keeps its end, the extension that says what opens it.
    if (a.NomeArquivo.size() > 80) a.NomeArquivo = a.NomeArquivo.right(80);
    a.Conteudo = f.readAll();
    a.DataHora = Now();
    a.UsuarioId = UsuarioProducao();
    return a;
}

QString TProdutosComposicao::GravarArquivoAnexo(const TAnexoProduto& Anexo, const QString& Pasta) {
    // The stored name came from another station: only its last part names the file here.
    QString nome = QFileInfo(QString(Anexo.NomeArquivo).replace(u'\\', u'/')).fileName();
    if (nome.isEmpty() || nome == u"." || nome == u"..") nome = QStringLiteral("anexo");
    const QString caminho = QDir(Pasta).filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Anexo.Conteudo) != Anexo.Conteudo.size())
        RecusarProducao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho));
    return caminho;
}
