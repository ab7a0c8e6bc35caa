#include "BancoInventario.h"

#include <dmInventario.h>
#include <uGeracaoInventario.h>

namespace {

// A file in the layout of the Guia Prático da EFD ICMS/IPI: opening 0000 (15
// fields, CNPJ in field 07), block 0 with the unit and item tables, block H
// with its opening, the inventory's totals (DT_INV, VL_INV, MOT_INV) and one
// H010 per item (COD_ITEM, UNID, QTD with 3 decimals, VL_UNIT with 6, VL_ITEM,
// IND_PROP, COD_PART, TXT_COMPL, COD_CTA, VL_ITEM_IR), the block's closing
// and the file's end.
QByteArray ArquivoGuia(const QByteArray& Cnpj = "12345678000195", const QByteArray& TerceiroItem = "1003") {
    QByteArrayList l = {
        "|0000|019|0|01122024|31122024|LOJA UM LTDA|" + Cnpj + "||SP|123456789012|3550308|||A|1|",
        "|0001|0|",
        "|0190|UN|UNIDADE|",
        "|0190|KG|QUILOGRAMA|",
        "|0200|1001|MARTELO|||UN|00|82052000|||||",
        "|0200|1002|PREGO 18X27|||KG|00|73170090|||||",
        "|0200|" + TerceiroItem + "|ARRUELA|||UN|00|73182200|||||",
        "|0990|7|",
        "|H001|0|",
        "|H005|31122024|29,50|01|",
        "|H010|1001|UN|2,000|10,500000|21,00|0||||21,00|",
        "|H010|1002|KG|1,500|4,000000|6,00|0||||6,00|",
        "|H010|" + TerceiroItem + "|UN|10,000|0,250000|2,50|0||||2,50|",
        "|H990|6|",
        "|9999|16|"};
    return l.join("\r\n") + "\r\n";
}

class TImportacaoSpedTest : public TBancoInventario {
protected:
    TImportacaoSpedTest() {
        for (const char* p : {"1001", "1002", "1003"}) NovoProduto(QString::fromLatin1(p));
        NovoUsuario(5, QStringLiteral("ANA"));
        Logar(5);
    }
    QString Gravar(const QByteArray& Conteudo) {
        const QString caminho = FPasta.Arquivo(QStringLiteral("sped.txt"));
        QdTeste::GravarArquivo(caminho, Conteudo);
        return caminho;
    }
    QdTeste::TPastaTemporaria FPasta;
};

TEST_F(TImportacaoSpedTest, ArquivoDoGuiaImportaTresItensENotifica) {
    const QString arquivo = Gravar(ArquivoGuia());
    EXPECT_EQ(TValidadorArquivoSped(uInventario::CNPJEmpresa(QStringLiteral("1"))).Executar(arquivo), 0);

    TImportacaoInventarioTask tarefa(arquivo);
    tarefa.SetOnDone(nullptr, &TImportacaoInventarioTask::TarefaConcluida);
    EXPECT_EQ(Rodar(tarefa), QString());

    EXPECT_EQ(Notificacoes(), QStringLiteral("5:NTF_INV_003:Importação do inventário concluída:"
                                             "Inventário importado com sucesso. No. 000001"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, acodempresa, descricao, data from inventarios")),
              QStringLiteral("1:1:INV. DE 31/12/2024 IMP. DO SPED:31/12/2024"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, acodproduto, quant, preco_venda, preco_compra, preco_custo, "
                                    "preco_contabil, qtde_inicial + qtde_entrada + qtde_saida + qtde_a_faturar + "
                                    "qtde_reservado + qtde_bloqueado from inventarios_items where inventario_id = 1 "
                                    "order by acodproduto")),
              QStringLiteral("1:1001:2:10,5:10,5:10,5:10,5:0;1:1002:1,5:4:4:4:4:0;1:1003:10:0,25:0,25:0,25:0,25:0"));
}

// Each H005 starts an inventory of its own; the task reports the last.
TEST_F(TImportacaoSpedTest, CadaH005UmInventario) {
    QByteArray conteudo = ArquivoGuia();
    conteudo.replace("|H990|", "|H005|30062024|5,00|01|\r\n|H010|1001|UN|1|5|5|0||||\r\n|H990|");
    TImportadorInventarioSped importador(TContextoImportacaoSped::Atual());
    EXPECT_EQ(importador.Executar(Gravar(conteudo)), 2);
    EXPECT_EQ(Linhas(QStringLiteral("select i.id, i.descricao, count(*) from inventarios i join inventarios_items t "
                                    "on t.inventario_id = i.id group by 1, 2 order by 1")),
              QStringLiteral("1:INV. DE 31/12/2024 IMP. DO SPED:3;2:INV. DE 30/06/2024 IMP. DO SPED:1"));
}

struct TCasoRecusa {
    const char* Nome;
    QByteArray Conteudo;
    const char* Mensagem;  // the task's error, from its start
};

class TImportacaoRecusadaTest : public TImportacaoSpedTest, public ::testing::WithParamInterface<TCasoRecusa> {};

// Any refusal stores nothing, writes no notification and reaches the runner.
TEST_P(TImportacaoRecusadaTest, NadaGravado) {
    const TCasoRecusa& c = GetParam();
    TImportacaoInventarioTask tarefa(Gravar(c.Conteudo));
    tarefa.SetOnDone(nullptr, &TImportacaoInventarioTask::TarefaConcluida);
    const QString erro = Rodar(tarefa);
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Mensagem))) << erro.toStdString();
    EXPECT_EQ(tarefa.ResultJson().value(QStringLiteral("cod_res")).toString(), QStringLiteral("001"));
    EXPECT_EQ(tarefa.ResultJson().value(QStringLiteral("msg")).toString(), erro);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items")), QStringLiteral("0"));
    EXPECT_EQ(Notificacoes(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TImportacaoRecusadaTest,
    ::testing::Values(
        TCasoRecusa{"ProdutoDesconhecido", ArquivoGuia("12345678000195", "9999"),
                    "Produto não cadastrado. (\"Código\" = '9999')\r\n\r\nDetalhes: "},
        // Started without the validator, the import checks the company itself.
        TCasoRecusa{"OutraEmpresa", ArquivoGuia("98765432000198"),
                    "O CNPJ da empresa não corresponde ao CNPJ que consta no arquivo."},
        TCasoRecusa{"CnpjPontuadoDeOutraEmpresa", ArquivoGuia("98.765.432/0001-98"),
                    "O CNPJ da empresa não corresponde ao CNPJ que consta no arquivo."},
        TCasoRecusa{"H010AntesDoH005", QByteArray(ArquivoGuia()).replace("|H005|31122024|29,50|01|\r\n", ""),
                    "Registro H010 antes do registro H005 (data do inventário) na linha 10"},
        TCasoRecusa{"LinhaRuimDepoisDosItens", ArquivoGuia() + "|H010|1001|UN|x|1|1|0||||\r\n",
                    "Valor inválido no campo QTD na linha 16"}),
    [](const auto& Info) { return std::string(Info.param.Nome); });

TEST(TImportacaoInventarioTaskTest, MensagemDoProdutoDesconhecido) {
    const QString fb = QStringLiteral(
        "violation of FOREIGN KEY constraint \"FK_INVENT_ITEMS_PRODUTOS\" on table \"INVENTARIOS_ITEMS\"\n"
        "Foreign key reference target does not exist\n"
        "Problematic key value is (\"ACODEMPRESA\" = '1', \"ACODPRODUTO\" = 'X1')");
    EXPECT_EQ(TImportacaoInventarioTask::MensagemErro(fb),
              QStringLiteral("Produto não cadastrado. (\"Código\" = 'X1')\r\n\r\nDetalhes: ") + fb);
    EXPECT_EQ(TImportacaoInventarioTask::MensagemErro(QStringLiteral("lock conflict")), QStringLiteral("lock conflict"));
}

}  // namespace
