// The product search on 100 000 products (--products), a prefix of the
// description (--prefix, default PARAFUSO: one product in twenty), each with
// its stock in the store and its prices through the prices procedure, and
// one product in a hundred on an open purchase order. The search dialog's
// own path (TfrmDlgPesquisaProduto: the MERGE of quantities to arrive, the
// statement built from the field and text, opened into its dataset and shown
// in the grid) against the same MERGE and statement, with the same bound
// value, through the client library's cursor keeping the rows. Two figures:
// the whole search, and the time until the first rows are there (on screen
// for the dialog, the first fetch for the cursor). Both sides' rows (code,
// description, quantity to arrive) are compared.
// Target: the dialog's whole search within 2x of the cursor.
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fbapi.h>
#include <fmDlgPesquisaProduto.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uPesquisaProdutoSQL.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_pesquisa_produtos_impl {

namespace fbc = ClienteFirebird;

// The products with a row of stock each and, for one in a hundred, a line
// of an open purchase order; descriptions cycle through twenty first words.
void Povoar(const QString& Banco, int Produtos) {
    BancoBench::Executar(Banco, {QStringLiteral("update or insert into tabparam (acodempresa) values ('1') "
                                                "matching (acodempresa)"),
                                 QStringLiteral("insert into pedidos (id, tipo, status) values (1, 'C', 'P')"),
                                 BancoBench::Produtos(Produtos, "'F'", "", "", R"(    if (mod(:i, 100) = 0) then
      insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, status, nunid_trans)
      values (:i, 1, :i, :c, 3, 'E', 1);)")});
}

void AcrescentarLinha(QByteArray& Texto, const QString& Codigo, const QString& Descricao, double AChegar) {
    Texto += Codigo.toLatin1() + '|' + Descricao.toLatin1() + '|' + QByteArray::number(AChegar, 'f', 4) + '\n';
}

using TResultado = BancadaTela::TResultadoDialogo;

TResultado RodarDialogo(const QString& Prefixo) {
    TResultado r;
    TFormPtr<TfrmDlgPesquisaProduto> dialogo(TForm::Create<TfrmDlgPesquisaProduto>());
    dialogo->Opcoes = PesquisaProduto::opExibirEstoque;
    if (!BancadaTela::PesquisarNoDialogo(*dialogo, PesquisaProduto::cpDescricao, Prefixo, r)) return r;
    QByteArray texto;
    TztIBQuery& q = dialogo->Query1;
    for (q.First(); !q.Eof(); q.Next())
        AcrescentarLinha(texto, q.FieldByName(QStringLiteral("acodproduto")).AsString(),
                         q.FieldByName(QStringLiteral("adescricao")).AsString(),
                         q.FieldByName(QStringLiteral("qtde_ag_chegada")).AsFloat());
    r.Resumo = Comparacao::Resumo(texto);
    r.Sql = q.SQL().Text();
    dialogo->tmrSemelhantes.stop();
    return r;
}

// The same MERGE and statement in one transaction: the statement's ":texto"
// becomes "?", bound to the dialog's pattern; every row kept, then read.
TResultado RodarCursor(Firebird::IAttachment* att, const QString& Sql, const QString& Padrao, int ColunaAChegar) {
    // The dialog commits its projection of the quantities to arrive as well.
    const fbc::TLeituraGuardada lidas = fbc::LerGuardando(
        att, fb::ConvertNamedParams(Sql).Text.toLatin1(), Padrao.toLatin1(),
        [att](Firebird::ThrowStatusWrapper* Status, Firebird::ITransaction* Tra) {
            att->execute(Status, Tra, 0, TBaseProdutos::SqlQuantidadesACaminho().toLatin1().constData(), 3, nullptr,
                         nullptr, nullptr, nullptr);
        });
    TResultado r;
    r.PrimeirasLinhas = lidas.PrimeirasLinhas;
    r.Total = lidas.Total;
    const std::vector<fbc::TColuna>& colunas = lidas.Colunas;
    const std::vector<unsigned char>& linhas = lidas.Linhas;
    QByteArray texto;
    for (size_t l = 0; l < linhas.size(); l += lidas.Tamanho) {
        const unsigned char* linha = linhas.data() + l;
        const fbc::TColuna& aChegar = colunas[ColunaAChegar];
        AcrescentarLinha(texto, fbc::Texto(linha, colunas[0]), fbc::Texto(linha, colunas[2]),
                         fbc::Nulo(linha, aChegar) ? 0 : fbc::Ler<double>(linha, aChegar));
    }
    r.Resumo = Comparacao::Resumo(texto);
    return r;
}

}  // namespace bench_pesquisa_produtos_impl

int main(int argc, char** argv) {
    using namespace bench_pesquisa_produtos_impl;
    TBancadaTela bancada(argc, argv);
    const int produtos = bancada.Argumento("--products", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    const QString prefixo = bancada.Prefixo("PARAFUSO");
    if (!bancada.Preparar("produtos.fdb", [&](const QString& Banco) { Povoar(Banco, produtos); })) return 2;

    const TResultado amostra = RodarDialogo(prefixo);
    const int aChegar =
        PesquisaProduto::PosicaoColuna(PesquisaProduto::Montar({}), QStringLiteral("qtde_ag_chegada")) - 1;
    std::printf("products: %d, prefix %s\n\n", produtos, qPrintable(prefixo));
    const QString padrao = prefixo + u'%';
    const bool ok = BancadaTela::CompararDialogoCursor(
        bancada.Banco(), [&] { return RodarDialogo(prefixo); },
        [&](Firebird::IAttachment* Anexo) { return RodarCursor(Anexo, amostra.Sql, padrao, aChegar); }, rodadas);
    return ok ? 0 : 1;
}
