#include "BancoCompras.h"

#include <dmSolicitacoesCompras.h>

#include <QdTesting.h>

#include <SysUtils.h>

#include <QFile>

namespace {

class TSolicitacoesComprasTest : public TBancoCompras {
protected:
    TSolicitacoesComprasTest() { Solicitacoes = std::make_unique<TSolicitacoesCompras>(nullptr, Ctx); }
    ~TSolicitacoesComprasTest() override { Solicitacoes.reset(); }

    QString Notas(int Id) {
        return NaSessaoLinhas(QStringLiteral("select observacoes from solicitacoes_compras_hist where "
                                             "solicitacao_compra_id = %1 order by id")
                                  .arg(Id));
    }
    // A file of Tamanho bytes in the test's folder.
    QString Arquivo(const QString& Nome, qint64 Tamanho) {
        const QString caminho = Pasta.Arquivo(Nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(Tamanho, 'x'));
        return caminho;
    }

    std::unique_ptr<TSolicitacoesCompras> Solicitacoes;
};

// A new request gets its id from the generator and its number from the
// company's sequence; the save notes its creation.
TEST_F(TSolicitacoesComprasTest, NovaSolicitacao) {
    Executar(QStringLiteral("set generator gen_solicitacoes_compras_id to 40"));
    Solicitacoes->FindByKey(QVariant());
    Solicitacoes->Append();
    EXPECT_EQ(Solicitacoes->GetStatus() + Solicitacoes->GetStatusAprov() + Solicitacoes->GetTipo() +
                  Solicitacoes->GetOrigem(),
              QStringLiteral("APRL"));
    EXPECT_EQ(Solicitacoes->GetNomeSolicitador(), u"ANA COMPRAS");
    Solicitacoes->SetDescricao(QStringLiteral("REPOSICAO DE PARAFUSOS"));
    Solicitacoes->SetCodigoProduto(QStringLiteral("0010"));
    EXPECT_EQ(Solicitacoes->GetDescricaoProduto(), u"PRODUTO 0010");
    EXPECT_EQ(Solicitacoes->GetUnidadeProduto(), u"UN");
    Solicitacoes->Validar();
    Solicitacoes->Post();
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select id, codigo, status, status_aprov, qtde from solicitacoes_compras")),
              QStringLiteral("41:1:A:P:1"));
    EXPECT_EQ(Notas(41), QString::fromUtf8("Solicitação criada. Tipo: Rotineira"));
}

// Changing the need date and the quantity writes one note of two lines; the
// notes alone write none; the quantity of a request in process is kept.
TEST_F(TSolicitacoesComprasTest, NotasDeAlteracao) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"));
    Solicitacoes->FindByKey(id);
    Solicitacoes->Edit();
    Solicitacoes->SetObservacoes(QStringLiteral("URGENTE"));
    Solicitacoes->Post();
    EXPECT_EQ(Notas(id), QString());
    Solicitacoes->Edit();
    Solicitacoes->SetDhNecessidade(TDateTime(46001.75));
    Solicitacoes->SetQtde(12);
    Solicitacoes->Post();
    EXPECT_EQ(Notas(id), QString::fromUtf8("Data da necessidade alterada: De 10/12/2025 12:00:00 para 10/12/2025 18:00:00"
                                           "\r\nQuantidade do produto alterada: De 10 para 12"));

    const int emProcesso = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0020"));
    Solicitacoes->FindByKey(emProcesso);
    Solicitacoes->Edit();
    Solicitacoes->SetQtde(3);
    EXPECT_EQ(Erro([this] { Solicitacoes->Post(); }),
              QString::fromUtf8("Não é possível alterar a quantidade de uma solicitação de compra que não esteja em aberto"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select qtde from solicitacoes_compras where id = %1").arg(emProcesso)), u"10");
}

// Subjects are unique in any case; a file of exactly 2 MiB is taken, one byte more is not.
TEST_F(TSolicitacoesComprasTest, Anexos) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    Solicitacoes->FindByKey(id);
    Solicitacoes->AnexarArquivo(Arquivo(QStringLiteral("orcamento.pdf"), 2097152), QString::fromUtf8("Orçamento anterior"));
    EXPECT_EQ(Erro([&] {
                  Solicitacoes->AnexarArquivo(Arquivo(QStringLiteral("outro.pdf"), 10), QString::fromUtf8("ORÇAMENTO ANTERIOR"));
              }),
              QString::fromUtf8("Já existe um anexo com este mesmo assunto/descrição, informe outro e tente novamente."));
    EXPECT_EQ(Erro([&] { Solicitacoes->AnexarArquivo(Arquivo(QStringLiteral("foto.jpg"), 2097153), QStringLiteral("Foto da peça")); }),
              QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"));
    EXPECT_EQ(Erro([&] { Solicitacoes->AnexarArquivo(Arquivo(QStringLiteral("nota.txt"), 5), QStringLiteral("Nota")); }),
              QString::fromUtf8("Informe um assunto/descrição válido e tente novamente."));
    Solicitacoes->Post();
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select nome_arquivo, octet_length(conteudo), usuario_id from "
                                            "solicitacoes_compras_anexos where solicitacao_compra_id = %1")
                                 .arg(id)),
              QStringLiteral("orcamento.pdf:2097152:1"));
    EXPECT_EQ(Notas(id), QString::fromUtf8("Inclusão de anexo realizada: Orçamento anterior"));
}

// The sales or service order a request comes from is looked up by the
// request's origin letter among the company's orders, not by the first order
// of that number.
TEST_F(TSolicitacoesComprasTest, PedidoDeOrigemPelaLetraDaOrigem) {
    for (const char* pedido : {"901, 77, 'P', 'A', '1'", "902, 77, 'R', 'A', '1'", "903, 78, 'V', 'C', '1'",
                               "904, 79, 'R', 'A', '2'"})
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa) values (%1)")
                     .arg(QLatin1String(pedido)));
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    Solicitacoes->FindByKey(id);
    Solicitacoes->Edit();
    Solicitacoes->SetOrigem(QStringLiteral("R"));
    Solicitacoes->FieldByName(QStringLiteral("num_ped_os")).SetAsInteger(77);
    EXPECT_EQ(Solicitacoes->FieldByName(QStringLiteral("pedido_id")).AsInteger(), 902);
    Solicitacoes->SetOrigem(QStringLiteral("V"));
    EXPECT_EQ(Erro([this] { Solicitacoes->FieldByName(QStringLiteral("num_ped_os")).SetAsInteger(77); }),
              QString::fromUtf8("Pedido não cadastrado e/ou inválido."));
    EXPECT_EQ(Erro([this] { Solicitacoes->FieldByName(QStringLiteral("num_ped_os")).SetAsInteger(78); }),
              QString::fromUtf8("Pedido cancelado. Escolha outro e tente novamente."));
    Solicitacoes->SetOrigem(QStringLiteral("R"));
    EXPECT_EQ(Erro([this] { Solicitacoes->FieldByName(QStringLiteral("num_ped_os")).SetAsInteger(79); }),
              QString::fromUtf8("Pedido não cadastrado e/ou inválido."));  // company 2's
}

// A copy for an unserved quantity: open and approved, "CÓPIA DE" and the
// source's number and subject, due two days ahead; quantity 0 copies the source's.
TEST_F(TSolicitacoesComprasTest, CopiaPorNaoAtendimento) {
    const int origem = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    const int quatro = TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(origem, QStringLiteral("NF"), Ctx, 4);
    const int todas = TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(origem, QStringLiteral("NF"), Ctx, 0);
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select descricao, status, status_aprov, qtde, codigo_produto, "
                                            "cast(dh_limite - dh_criacao as integer) from solicitacoes_compras "
                                            "where id in (%1, %2) order by id")
                                 .arg(quatro)
                                 .arg(todas)),
              QString::fromUtf8("CÓPIA DE 1-REPOSICAO 0010:A:A:4:0010:2;CÓPIA DE 1-REPOSICAO 0010:A:A:10:0010:2"));
    EXPECT_EQ(Notas(quatro), QString::fromUtf8("Solicitação criada. Tipo: Rotineira;"
                                               "SOLICITAÇÃO GERADA POR NÃO ATENDIMENTO VIA LANÇAMENTO DE NF"));
}

// A copy the database refuses stops its caller with the reason, not silently.
TEST_F(TSolicitacoesComprasTest, CopiaRecusadaDizPorque) {
    Executar(QString::fromUtf8("create exception e_copia_recusada 'Cópia recusada pelo banco'"));
    Executar(QStringLiteral("create trigger recusar_copia for solicitacoes_compras before insert as begin "
                            "if (new.descricao starting with 'C') then exception e_copia_recusada; end"));
    const int origem = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    const QString erro = Erro([&] { TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(origem, QString(), Ctx, 4); });
    EXPECT_TRUE(erro.contains(QString::fromUtf8("Cópia recusada pelo banco"))) << erro.toStdString();
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from solicitacoes_compras")), u"1");
}

// Deleting a request takes its notes, attachments and events with it in the
// same write and leaves a line of type 3 in the system log.
TEST_F(TSolicitacoesComprasTest, ExcluirSolicitacao) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    TSolicitacoesCompras::Aprovar(id, QString(), Ctx);
    Solicitacoes->FindByKey(id);
    Solicitacoes->AnexarArquivo(Arquivo(QStringLiteral("orcamento.pdf"), 10), QString::fromUtf8("Orçamento anterior"));
    Solicitacoes->Post();
    Solicitacoes->FindByKey(id);
    Solicitacoes->Delete();
    Solicitacoes->Post();
    for (const char* t : {"solicitacoes_compras", "solicitacoes_compras_hist", "solicitacoes_compras_anexos",
                          "solicitacoes_compras_eventos"})
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), u"0") << t;
    EXPECT_TRUE(NaSessaoLinhas(QStringLiteral("select tipo, observacoes from log_sys order by id"))
                    .endsWith(QString::fromUtf8("03:Solicitação de compra excluída: 000000001-REPOSICAO 0010, Produto: "
                                                "0010-PRODUTO 0010")));
}

}  // namespace
