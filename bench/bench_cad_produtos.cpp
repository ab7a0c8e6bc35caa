// The product registry opening products by code (--products in the
// catalogue, --opened per round): each product typed into the code edit and
// left, and "Ver Compras" pressed, so that every tab is filled — the row, the
// names beside its keys, the units, similar products, suppliers, FCP rates,
// stock per sector, both histories, the stored prices the colours compare
// with, and the last purchases. Against the same statements with the same
// bound values through the client library's cursor, each prepared once a
// round and run with its rows kept, in one transaction per round as the
// screen's shared one.
// Both sides' outputs (the names shown, each list's keys, the row counts)
// are compared.
#include <fmCadProdutos.h>

#include <CustomEdit.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <DBClient.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <dmCadProdutos.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fbapi.h>
#include <ztDBEdits.h>

#include "BancadaTela.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

namespace bench_cad_produtos_impl {

namespace fbc = ClienteFirebird;

// A catalogue where every product has everything its tabs show: group,
// subgroup, brand, supplier and maker; two further units, two similar
// products, two suppliers, three sectors of stock, three price changes and
// three other changes, an NCM row, and three purchase lines.
void Povoar(const QString& Banco, int Produtos) {
    fbc::TStatus status;
    auto* att = fbc::Anexar(&status, Banco);
    auto* tra = fbc::Iniciar(&status, att, false);
    const auto executar = [&](const QByteArray& Sql) {
        att->execute(&status, tra, 0, Sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
    };
    for (const char* sql :
         {"update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)",
          "update tabparam set auditar_alt_precos_produto = 'T', qtdedigcodproduto = 6 where acodempresa = '1'",
          "insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, lsupervisordecx) "
          "values (1, 'BENCH', 'U', '1', 'F', 'F')",
          "update or insert into cadprog (acodprograma, adescprograma) values ('PRODUTOS', 'PRODUTOS')",
          "update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
          "lconsultar, limprimir) values (1, 'PRODUTOS', 'T', 'T', 'T', 'T', 'T', 'T')",
          "insert into classes (acodclasse, adescricao) values (1, 'FERRAGENS')",
          "insert into subclasses (acodsubclasse, adescricao) values (2, 'FIXACAO')",
          "insert into marcas (id, descricao) values (3, 'MARCA BENCH')",
          "insert into fornecedor (acodfornecedor, arazaosocial, acgc) values (1, 'DISTRIBUIDORA UM', "
          "'11222333000181')",
          "insert into fornecedor (acodfornecedor, arazaosocial) values (2, 'FABRICA DOIS')",
          "insert into fornecedor (acodfornecedor, arazaosocial) values (3, 'ATACADO TRES')",
          "insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'UNIDADE')",
          "insert into unidades_medida (id, unidade, descricao) values (2, 'CX', 'CAIXA')",
          "insert into unidades_medida (id, unidade, descricao) values (3, 'KG', 'QUILO')",
          "insert into tabela_ncm (codigo, descricao, perc_fcp_ce) values ('73181500', 'PARAFUSOS', 2)",
          "insert into tipos_nota (id, atipo, adescricao) values (1, '02', 'COMPRA')",
          "insert into setores_emp (id, nome, acodempresa, tipo) values (1, 'LOJA', '1', 1)",
          "insert into setores_emp (id, nome, acodempresa, tipo) values (2, 'DEPOSITO', '1', 2)",
          "insert into setores_emp (id, nome, acodempresa, tipo) values (7, 'VITRINE', '1', 3)"})
        executar(sql);
    executar(QStringLiteral(R"(execute block as
declare i integer = 1;
declare n integer = %1;
declare c varchar(14);
declare k integer;
begin
  while (i <= n) do
  begin
    c = lpad(:i, 6, '0');
    insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, alegendaaliquota, asituacaotrib,
                          aposicaoaliquota, lbalanco, linativo, lsainalistadeprecos, acodbarras, areferencia,
                          aclasse, asubclasse, marca_id, icodforn, fabricante_id, class_fiscal, aunidade,
                          nestoqatual, nprecocusto, nprecovenda, nprecovendaliq, npreco_a, npreco_b, nipi_venda)
    values (:i, '1', :c, 'PARAFUSO MODELO ' || :i, '1', 'F', '060', '00', 'F', 'F', 'T', '789' || :c, 'R-' || :c,
            1, 2, 3, 1, 2, '73181500', 'UN', mod(:i, 50), 5, 10 + mod(:i, 90), 9.5, 9, 8, 0);
    insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (:i * 2, :c, 'CX', 12);
    insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (:i * 2 + 1, :c, 'KG', 0.5);
    insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo)
      values (:c, lpad(mod(:i, :n) + 1, 6, '0'), 'B');
    insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo)
      values (:c, lpad(mod(:i + 1, :n) + 1, 6, '0'), 'U');
    insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) values (:i * 2, '1', :c, 1);
    insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) values (:i * 2 + 1, '1', :c, 3);
    insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :c, 1, mod(:i, 50));
    insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :c, 2, 3);
    insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :c, 7, 1);
    k = 0;
    while (k < 3) do
    begin
      insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, aobservacao,
                                      acodusuario, sestacao, tipo)
        values (:i * 6 + :k, :i, dateadd(:k day to date '2026-01-10'), 9 + :k, 'NPRECOVENDA', '10:00:00', '', 1, 1, 1);
      insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, aobservacao,
                                      acodusuario, sestacao, tipo)
        values (:i * 6 + 3 + :k, :i, dateadd(:k day to date '2026-01-10'), 0,
                decode(:k, 0, 'ADESCRICAO', 1, 'ALOCALIZACAO', 'XPTO'), '11:00:00', '', 1, 1, 0);
      k = k + 1;
    end
    if (mod(:i, 100) = 1) then
      insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, fin_nfe, dentsaid, documento, serie,
                         acodfornecedor)
        values (:i, '1', 'E', 1, 'E', '1', dateadd(:i / 100 day to date '2025-06-01'), :i, 1, 1);
    i = i + 1;
  end
  i = 1;
  while (i <= n) do
  begin
    k = 0;
    while (k < 3) do
    begin
      insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, aunidade, npreco)
        values (:i * 3 + :k, mod(:i + :k * 100, :n) / 100 * 100 + 1, :k + 1, lpad(:i, 6, '0'), 2, 'UN', 7.5);
      k = k + 1;
    end
    i = i + 1;
  end
end)")
                 .arg(Produtos)
                 .toLatin1());
    tra->commit(&status);
    att->detach(&status);
}

// What a side shows of one product, as text lines.
QByteArray Digerir(const QStringList& Linhas) { return Comparacao::Resumo(Linhas.join(u'\n').toLatin1()); }

QString Chaves(TDataSet& D, const char* Campo) {
    QStringList v;
    for (D.First(); !D.Eof(); D.Next()) v << D.FieldByName(QLatin1String(Campo)).AsString().trimmed();
    v.sort();
    return v.join(u',');
}

// The screen: the code typed and left, then "Ver Compras"; the events that
// follow (painting) run before the clock stops.
QStringList AbrirNaTela(TfrmCadProdutos& Tela, const QString& Codigo) {
    Tela.edtCodigo->SetText(Codigo);
    Tela.SairDoCodigo();
    Tela.VerCompras();
    QApplication::processEvents();
    TdmCadProdutos& d = Tela.Dados();
    return {Tela.Produtos().GetDescricao().trimmed(),
            Tela.edtNomeGrupo->Text().trimmed() + u'|' + Tela.edtNomeSubgrupo->Text().trimmed() + u'|' +
                Tela.edtNomeMarca->Text().trimmed() + u'|' + Tela.edtNomeFornecedor->Text().trimmed() + u'|' +
                Tela.edtNomeFabricante->Text().trimmed(),
            Chaves(d.cdsProdutosUnidades, "UNIDADE"),
            Chaves(d.cdsSemelhantes, "ACODPRODUTO_SEMELHANTE"),
            Chaves(d.cdsFornecedores, "ACODFORNECEDOR"),
            QString::number(d.cdsFCP.RecordCount()),
            Chaves(d.cdsEstoque, "NOME"),
            QString::number(d.cdsHistoricoPreco.RecordCount()),
            Chaves(d.cdsHistorico, "CAMPO"),
            Chaves(d.cdsUltCompras, "DOCUMENTO")};
}

// One statement's rows kept as the engine gave them.
struct TLinhas {
    std::vector<fbc::TColuna> Colunas;
    QStringList Nomes;
    std::vector<unsigned char> Dados;
    size_t Tamanho = 0;

    int Contar() const { return Tamanho ? int(Dados.size() / Tamanho) : 0; }
    QString Texto(int Linha, const char* Nome) const {
        const qsizetype i = Nomes.indexOf(QLatin1String(Nome));
        const QString t = fbc::Texto(Dados.data() + size_t(Linha) * Tamanho, Colunas[size_t(i)]);
        return t.trimmed();
    }
    QString Chaves(const char* Nome) const {
        QStringList v;
        for (int l = 0; l < Contar(); ++l) v << Texto(l, Nome);
        v.sort();
        return v.join(u',');
    }
};

// The statements of a round, each prepared the first time it runs and kept,
// as the screen's queries keep theirs.
class TPreparados {
public:
    TPreparados(Firebird::ThrowStatusWrapper* St, Firebird::IAttachment* Att, Firebird::ITransaction* Tra)
        : FSt(St), FAtt(Att), FTra(Tra) {}
    ~TPreparados() {
        for (TPreparado& p : FLista) {
            p.Saida->release();
            p.Entrada->release();
            p.Comando->free(FSt);
        }
    }
    TPreparados(const TPreparados&) = delete;
    TPreparados& operator=(const TPreparados&) = delete;

    // Binds Sql's named parameters from Valores (by lower-case name), runs
    // it and keeps every row.
    TLinhas Executar(const QString& Sql, const QHash<QString, QByteArray>& Valores) {
        QElapsedTimer t;
        t.start();
        const auto fim = qScopeGuard([&] { Tempos[Sql.left(60)] += Comparacao::Segundos(t); });
        TPreparado& p = Obter(Sql);
        std::vector<unsigned char> parametros(p.Entrada->getMessageLength(FSt));
        for (size_t i = 0; i < p.ColunasEntrada.size(); ++i)
            fbc::DefinirTexto(parametros.data(), p.ColunasEntrada[i], Valores.value(p.Nomes[qsizetype(i)]));
        TLinhas r;
        r.Tamanho = p.Saida->getMessageLength(FSt);
        r.Colunas = p.ColunasSaida;
        r.Nomes = p.NomesSaida;
        std::vector<unsigned char> mensagem(r.Tamanho);
        auto* rs = p.Comando->openCursor(FSt, FTra, p.Entrada, parametros.data(), p.Saida, 0);
        while (rs->fetchNext(FSt, mensagem.data()) == Firebird::IStatus::RESULT_OK)
            r.Dados.insert(r.Dados.end(), mensagem.begin(), mensagem.end());
        rs->close(FSt);
        return r;
    }

    // Seconds per statement (its first characters), for --profile.
    QHash<QString, double> Tempos;

private:
    struct TPreparado {
        QString Sql;
        Firebird::IStatement* Comando;
        Firebird::IMessageMetadata* Entrada;
        Firebird::IMessageMetadata* Saida;
        QStringList Nomes;
        std::vector<fbc::TColuna> ColunasEntrada, ColunasSaida;
        QStringList NomesSaida;
    };
    TPreparado& Obter(const QString& Sql) {
        for (TPreparado& p : FLista)
            if (p.Sql == Sql) return p;
        const fb::ParsedSql convertido = fb::ConvertNamedParams(Sql);
        TPreparado p;
        p.Sql = Sql;
        p.Comando = FAtt->prepare(FSt, FTra, 0, convertido.Text.toLatin1().constData(), 3,
                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        p.Entrada = p.Comando->getInputMetadata(FSt);
        p.Saida = p.Comando->getOutputMetadata(FSt);
        for (const QString& n : convertido.Names) p.Nomes << n.toLower();
        p.ColunasEntrada = fbc::Colunas(FSt, p.Entrada);
        p.ColunasSaida = fbc::Colunas(FSt, p.Saida);
        for (unsigned i = 0; i < p.ColunasSaida.size(); ++i)
            p.NomesSaida << QString::fromLatin1(p.Saida->getAlias(FSt, i)).toUpper();
        FLista.push_back(std::move(p));
        return FLista.back();
    }

    Firebird::ThrowStatusWrapper* FSt;
    Firebird::IAttachment* FAtt;
    Firebird::ITransaction* FTra;
    std::vector<TPreparado> FLista;
};

// The statements the screen runs, their texts taken from its data module
// where it keeps them.
struct TComandos {
    QString Produto = QStringLiteral(
        "select p.*, f.arazaosocial as fabricante from produtos p left join fornecedor f on (p.fabricante_id = "
        "f.acodfornecedor) where p.acodempresa = :acodempresa and p.acodproduto = :codigo");
    QString Grupo = QStringLiteral("select adescricao from classes where acodclasse = :codigo");
    QString Subgrupo = QStringLiteral("select adescricao from subclasses where acodsubclasse = :codigo");
    QString Marca = QStringLiteral("select descricao from marcas where id = :codigo");
    QString Fornecedor = QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo");
    QString Precos = QStringLiteral(
        "select nprecovendaliq, nprecovenda, npreco_a, npreco_b, nprecoatacado_av, nprecoatacado_ap from produtos "
        "where acodproduto = :acodproduto and acodempresa = :acodempresa");
    QString Unidades, Semelhantes, Fornecedores, FCP, Estoque, HistoricoPreco, Historico, UltCompras;

    explicit TComandos(TdmCadProdutos& D)
        : Unidades(D.qryProdutosUnidades.SQL().Text()), Semelhantes(D.qrySemelhantes.SQL().Text()),
          Fornecedores(D.qryFornecedores.SQL().Text()), FCP(D.qryFCP.SQL().Text()), Estoque(D.qryEstoque.SQL().Text()),
          HistoricoPreco(D.qryHistoricoPreco.SQL().Text()), Historico(D.qryHistorico.SQL().Text()),
          UltCompras(D.qryUltCompras.SQL().Text()) {}
};

QStringList AbrirNoCursor(TPreparados& P, const TComandos& C, const QString& Codigo) {
    const QByteArray codigo = Codigo.toLatin1();
    const TLinhas p = P.Executar(C.Produto, {{QStringLiteral("acodempresa"), "1"}, {QStringLiteral("codigo"), codigo}});
    if (p.Contar() != 1) return {QStringLiteral("no product ") + Codigo};
    const auto nome = [&](const QString& Sql, const char* Coluna) {
        const QString valor = p.Texto(0, Coluna);
        if (valor.isEmpty()) return QString();
        const TLinhas n = P.Executar(Sql, {{QStringLiteral("codigo"), valor.toLatin1()}});
        return n.Contar() ? n.Texto(0, n.Nomes[0].toLatin1().constData()) : QString();
    };
    const QString nomes = nome(C.Grupo, "ACLASSE") + u'|' + nome(C.Subgrupo, "ASUBCLASSE") + u'|' +
                          nome(C.Marca, "MARCA_ID") + u'|' + nome(C.Fornecedor, "ICODFORN") + u'|' +
                          nome(C.Fornecedor, "FABRICANTE_ID");
    const QHash<QString, QByteArray> produto = {{QStringLiteral("acodproduto"), codigo},
                                                {QStringLiteral("acodempresa"), "1"},
                                                {QStringLiteral("produto_id"), p.Texto(0, "ID").toLatin1()},
                                                {QStringLiteral("ncm"), p.Texto(0, "CLASS_FISCAL").toLatin1()}};
    const TLinhas historicoPreco = P.Executar(C.HistoricoPreco, produto);
    const TLinhas historico = P.Executar(C.Historico, produto);
    const TLinhas unidades = P.Executar(C.Unidades, produto);
    const TLinhas fornecedores = P.Executar(C.Fornecedores, produto);
    const TLinhas fcp = P.Executar(C.FCP, produto);
    const TLinhas estoque = P.Executar(C.Estoque, produto);
    const TLinhas semelhantes = P.Executar(C.Semelhantes, produto);
    P.Executar(C.Precos, produto);
    const TLinhas compras = P.Executar(C.UltCompras, produto);
    return {p.Texto(0, "ADESCRICAO"),
            nomes,
            unidades.Chaves("UNIDADE"),
            semelhantes.Chaves("ACODPRODUTO_SEMELHANTE"),
            fornecedores.Chaves("ACODFORNECEDOR"),
            QString::number(fcp.Contar()),
            estoque.Chaves("NOME"),
            QString::number(historicoPreco.Contar()),
            historico.Chaves("CAMPO"),
            compras.Chaves("DOCUMENTO")};
}

// The same products every round, spread over the catalogue.
QStringList Codigos(int Produtos, int Abertos) {
    QStringList c;
    for (int k = 0; k < Abertos; ++k)
        c << QStringLiteral("%1").arg((k * 7919) % Produtos + 1, 6, 10, QLatin1Char('0'));
    return c;
}

}  // namespace bench_cad_produtos_impl

int main(int argc, char** argv) {
    using namespace bench_cad_produtos_impl;
    TBancadaTela bancada(argc, argv);
    const int produtos = bancada.Argumento("--products", 5000);
    const int abertos = bancada.Argumento("--opened", 100);
    const int rodadas = bancada.Argumento("--rounds", 7);
    const bool perfil =
        bancada.Args().contains(QStringLiteral("--profile"));  // each statement's time on the cursor side
    if (!bancada.Preparar("produtos.fdb", [&](const QString& Banco) { Povoar(Banco, produtos); })) return 2;
    const TConfigBench config;
    TUsuarios usuario;
    usuario.FindByKey(1);
    UsuarioLogado = &usuario;
    // A box would wait for a user the bench does not have: it is printed instead.
    SetMessageBoxHook([](const QString& Texto, const QString&, int) {
        std::printf("box: %s\n", qPrintable(Texto));
        return IDOK;
    });
    int resultado = 1;
    {
        TFormPtr<TfrmCadProdutos> tela(TForm::Create<TfrmCadProdutos>());
        tela->resize(1040, 660);
        tela->show();
        QApplication::processEvents();
        const QStringList amostra = AbrirNaTela(*tela, QStringLiteral("000001"));
        std::printf("products: %d, opened per round: %d\nfirst product: %s\n\n", produtos, abertos,
                    qPrintable(amostra.join(QStringLiteral(" / "))));
        const TComandos comandos(tela->Dados());
        const QStringList codigos = Codigos(produtos, abertos);
        const bool ok = Comparacao::Comparar(
            "opening a product by code until every tab is filled: the registry against the bare statements",
            {"screen",
             [&] {
                 QStringList saida;
                 QElapsedTimer t;
                 t.start();
                 for (const QString& c : codigos) saida << AbrirNaTela(*tela, c);
                 return Comparacao::TRodada{Comparacao::Segundos(t), Digerir(saida)};
             }},
            {"cursor",
             [&] {
                 QStringList saida;
                 fbc::TStatus status;
                 auto* att = bancada.Anexo();
                 QElapsedTimer t;
                 t.start();
                 auto* tra = fbc::Iniciar(&status, att, false);
                 {
                     TPreparados preparados(&status, att, tra);
                     for (const QString& c : codigos) saida << AbrirNoCursor(preparados, comandos, c);
                     if (perfil)
                         for (auto it = preparados.Tempos.cbegin(); it != preparados.Tempos.cend(); ++it)
                             std::printf("  %.4f s  %s\n", it.value(), qPrintable(it.key()));
                 }
                 tra->commit(&status);
                 const double s = Comparacao::Segundos(t);
                 return Comparacao::TRodada{s, Digerir(saida)};
             }},
            rodadas, "the screen's cost over the bare statements it runs");
        resultado = ok ? 0 : 1;
    }
    SetMessageBoxHook({});
    UsuarioLogado = nullptr;
    return resultado;
}
