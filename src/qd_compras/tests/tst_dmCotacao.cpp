#include "BancoCotacao.h"

#include <dmCotacao.h>
#include <dmPedidosCompra.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmCotacao_impl {

class TCotacaoTest : public TBancoCotacao {
protected:
    TCotacaoTest() {
        Parametro(QStringLiteral("dias_validade_cotacao = 10"));
        Cotacao = std::make_unique<TCotacao>(nullptr, Sessao->Contexto());
        Cotacao->OnPergunta = Tela;
    }
    ~TCotacaoTest() override { Cotacao.reset(); }

    void NovoItem(const QString& Produto, double Qtde) {
        TClientDataSet& itens = Cotacao->Itens();
        itens.Append();
        itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(Produto);
        itens.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("PRODUTO ") + Produto);
        itens.FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("UN"));
        itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(Qtde);
        itens.Post();
    }
    void NovoParticipante(int Fornecedor) {
        TClientDataSet& f = Cotacao->Fornecedores();
        f.Append();
        f.FieldByName(QStringLiteral("cod_fornecedor")).SetAsInteger(Fornecedor);
        f.Post();
    }
    // A new quotation saved and committed: one item per product, each with
    // both suppliers invited.
    int NovaCotacao(const QString& Descricao, const QStringList& Produtos) {
        Cotacao->Localizar(-1);
        Cotacao->Insert();
        Cotacao->FieldByName(QStringLiteral("descricao")).SetAsString(Descricao);
        for (const QString& p : Produtos) {
            NovoItem(p, 5);
            NovoParticipante(1);
            NovoParticipante(2);
        }
        EXPECT_EQ(Cotacao->ApplyUpdates(), 0);
        Sessao->Commit();
        Sessao->StartTransaction();
        return Valor(QStringLiteral("select max(row_id) from cotacao")).toInt();
    }
    QString Log() {
        return Linhas(QStringLiteral("select tablename, op_type, cast(log_data as varchar(2000)) from "
                                     "tbl_trelvix_log order by id"));
    }

    std::unique_ptr<TCotacao> Cotacao;
};

}  // namespace tst_dmCotacao_impl

using namespace tst_dmCotacao_impl;

TEST_F(TCotacaoTest, NewQuotationSavedWritesLogInOrderWithEscapes) {
    const int id = NovaCotacao(QStringLiteral("AÇO/FERRO \"1\""), {QStringLiteral("0001")});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    EXPECT_EQ(Cotacao->GetCodigo(), 1);  // the company's first "ult_cotacao"
    const QString item = Valor(QStringLiteral("select row_id from cotacao_itens"));
    const QStringList forn = Linhas(QStringLiteral("select row_id from cotacao_forn order by cod_fornecedor"))
                                 .split(u';');
    ASSERT_EQ(forn.size(), 2);
    const QString data = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date());
    const QString termino = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 10);
    const QString fuso = QStringLiteral("-03:00");  // the tests' time zone, America/Sao_Paulo
    const QString esperado =
        QStringLiteral("COTACAO:I:{\"cotacao_id\":%1,\"status\":\"A\",\"num_cotacao\":1,"
                       "\"descricao\":\"A\\u00c7O\\/FERRO \\\"1\\\"\",\"datahora\":\"%2T00:00:00.000%4\","
                       "\"data_termino\":\"%3T00:00:00.000%4\"};")
            .arg(id)
            .arg(data, termino, fuso) +
        QStringLiteral("COTACAO_ITENS:I:{\"cotacao_item_id\":%1,\"cotacao_id\":%2,\"num_cotacao\":1,\"num_item\":\"1\","
                       "\"acodproduto\":\"0001\",\"qtde\":5,\"aunidade\":\"UN\",\"aobservacao\":null};")
            .arg(item)
            .arg(id) +
        QStringLiteral("COTACAO_FORN:I:{\"cotacao_forn_id\":%1,\"cotacao_id\":%2,\"cotacao_item_id\":%3,"
                       "\"num_cotacao\":1,\"num_item\":\"1\",\"acgc\":\"11222333000181\"};")
            .arg(forn[0])
            .arg(id)
            .arg(item) +
        QStringLiteral("COTACAO_FORN:I:{\"cotacao_forn_id\":%1,\"cotacao_id\":%2,\"cotacao_item_id\":%3,"
                       "\"num_cotacao\":1,\"num_item\":\"1\",\"acgc\":\"44555666000172\"}")
            .arg(forn[1])
            .arg(id)
            .arg(item);
    EXPECT_EQ(Log(), esperado);
}

TEST_F(TCotacaoTest, LaterChangesLogOnlyWhatThePortalFollows) {
    const int id = NovaCotacao(QStringLiteral("INICIAL"), {QStringLiteral("0001"), QStringLiteral("0002")});
    Executar(QStringLiteral("delete from tbl_trelvix_log"));
    ASSERT_TRUE(Cotacao->FindByKey(id));
    TClientDataSet& itens = Cotacao->Itens();
    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(2.5);  // 2 when halves go to even
    itens.Post();
    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("aobservacao")).SetAsString(QStringLiteral("SÓ A NOTA"));
    itens.Post();
    Cotacao->Edit();
    Cotacao->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("NOVA"));
    ASSERT_EQ(Cotacao->ApplyUpdates(), 0);
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select tablename, op_type from tbl_trelvix_log order by id")),
              QStringLiteral("COTACAO:U;COTACAO_ITENS:U"));
    EXPECT_TRUE(Log().contains(QStringLiteral("\"descricao\":\"NOVA\"")));
    EXPECT_TRUE(Log().contains(QStringLiteral("\"num_item\":\"1\",\"acodproduto\":\"0001\",\"qtde\":2,")));

    Executar(QStringLiteral("delete from tbl_trelvix_log"));
    Sessao->StartTransaction();
    Cotacao->AlterarStatus(QStringLiteral("E"));
    Sessao->Commit();
    EXPECT_EQ(Log(), QStringLiteral("COTACAO_STATUS:U:{\"cotacao_id\":%1,\"num_cotacao\":1,\"status\":\"E\"}").arg(id));
}

// Only a supervisor deletes a participant or an item: anyone else gets the
// refusal as an error, nothing asked, the row still there.
TEST_F(TCotacaoTest, OnlyASupervisorDeletesRows) {
    const int id = NovaCotacao(QStringLiteral("X"), {QStringLiteral("0001")});
    Executar(QStringLiteral("update usuarios set lsupervisor = 'F' where acodusuario = 7"));
    Logar(7);
    ASSERT_TRUE(Cotacao->FindByKey(id));
    ASSERT_TRUE(Cotacao->Fornecedores().Locate(QStringLiteral("cod_fornecedor"), 2));
    TClientDataSet& fornecedores = Cotacao->Fornecedores();
    for (TDataSet* dados : {static_cast<TDataSet*>(&fornecedores), static_cast<TDataSet*>(&Cotacao->Itens())})
        EXPECT_EQ(Erro([&] { dados->Delete(); }),
                  QString::fromUtf8("Acesso Negado! Somente o supervisor tem acesso a essa opção."));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(Cotacao->Itens().RecordCount(), 1);
    EXPECT_TRUE(Cotacao->Fornecedores().Locate(QStringLiteral("cod_fornecedor"), 2));
}

TEST_F(TCotacaoTest, DeletedParticipantLogsItsItemAndAFailedSaveLogsNothing) {
    const int id = NovaCotacao(QStringLiteral("X"), {QStringLiteral("0001")});
    Executar(QStringLiteral("delete from tbl_trelvix_log"));
    const QString forn = Valor(QStringLiteral("select row_id from cotacao_forn where cod_fornecedor = 2"));
    const QString item = Valor(QStringLiteral("select row_id from cotacao_itens"));
    ASSERT_TRUE(Cotacao->FindByKey(id));
    ASSERT_TRUE(Cotacao->Fornecedores().Locate(QStringLiteral("cod_fornecedor"), 2));
    Cotacao->Fornecedores().Delete();
    ASSERT_EQ(Cotacao->ApplyUpdates(), 0);
    Sessao->Commit();
    EXPECT_EQ(Log(), QStringLiteral("COTACAO_FORN:D:{\"cotacao_forn_id\":%1,\"cotacao_id\":%2,\"cotacao_item_id\":%3,"
                                    "\"num_cotacao\":1,\"num_item\":\"1\",\"acgc\":\"44555666000172\"}")
                         .arg(forn)
                         .arg(id)
                         .arg(item));

    Executar(QStringLiteral("delete from tbl_trelvix_log"));
    Sessao->StartTransaction();
    ASSERT_TRUE(Cotacao->FindByKey(id));
    NovoItem(QStringLiteral("0002"), 1);
    Cotacao->Itens().Edit();
    Cotacao->Itens().FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("  "));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cotacao->Itens().Post(); },
        QStringLiteral("Produto: 0002 () - PRODUTO 0002\r\nDetalhes: A unidade de compra no cadastro do produto deve "
                       "ser informada.")));
    Cotacao->Itens().Cancel();
    Sessao->Rollback();
    EXPECT_EQ(Log(), QString());
}

TEST_F(TCotacaoTest, ItemAndHeaderChecks) {
    Cotacao->Localizar(-1);
    Cotacao->Insert();
    Cotacao->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("DATAS"));
    Cotacao->FieldByName(QStringLiteral("data_termino")).SetAsDateTime(Date() - 1);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cotacao->GetDataSet().Post(); },
        QStringLiteral("A data do término não pode ser menor que a data de início. Verifique e tente novamente")));
    Cotacao->FieldByName(QStringLiteral("data_termino")).SetAsDateTime(Date());
    Cotacao->GetDataSet().Post();
    NovoItem(QStringLiteral("0001"), 3);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { NovoItem(QStringLiteral("0001"), 1); },
        QStringLiteral("Produto: 0001 () - PRODUTO 0001\r\nDetalhes: Já consta na cotação.")));
    EXPECT_EQ(Cotacao->Itens().State(), dsEdit);  // the existing item, ready to change
    EXPECT_EQ(Cotacao->Itens().FieldByName(QStringLiteral("qtde")).AsFloat(), 3);
    Cotacao->Itens().Cancel();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { NovoItem(QStringLiteral("0002"), 0); },
        QStringLiteral("Produto: 0002 () - PRODUTO 0002\r\nDetalhes: A quantidade informada do produto é inválida.")));
}

TEST_F(TCotacaoTest, LowestPositivePriceWinsOncePerItem) {
    NovoFornecedor(3, QStringLiteral("GAMA"), {{QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                                               {QStringLiteral("aemail"), QStringLiteral("g@gama.com.br")}});
    Cotacao->Localizar(-1);
    Cotacao->Insert();
    Cotacao->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("PRECOS"));
    for (const char* p : {"0001", "0002", "0003"}) {
        NovoItem(QLatin1String(p), 5);
        for (int f : {1, 2, 3}) NovoParticipante(f);
    }
    ASSERT_EQ(Cotacao->ApplyUpdates(), 0);
    Sessao->Commit();
    const int id = Valor(QStringLiteral("select row_id from cotacao")).toInt();
    // 0001: 9,50 beats two of 10,00; 0002: a tie at 7,00 and a zero; 0003: only zero and Null.
    Oferta(id, QStringLiteral("0001"), 1, 10.0);
    Oferta(id, QStringLiteral("0001"), 2, 9.5);
    Oferta(id, QStringLiteral("0001"), 3, 10.0);
    Oferta(id, QStringLiteral("0002"), 1, 7.0);
    Oferta(id, QStringLiteral("0002"), 2, 7.0);
    Oferta(id, QStringLiteral("0002"), 3, 0.0);
    Oferta(id, QStringLiteral("0003"), 1, 0.0);
    Executar(QStringLiteral("update cotacao_forn set ganhador = 'T' where vr_unit = 0"));  // stale marks
    const QString vencedores =
        QStringLiteral("select ci.acodproduto, count(*) from cotacao_forn cf join cotacao_itens ci on ci.row_id = "
                       "cf.cotacao_item_id where cf.ganhador = 'T' group by 1 order by 1");
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TCotacao::DefinirGanhadoresPeloMenorPreco(id);
        EXPECT_EQ(Linhas(vencedores), QStringLiteral("0001:1;0002:1"));
        EXPECT_EQ(Valor(QStringLiteral("select cf.cod_fornecedor from cotacao_forn cf join cotacao_itens ci on "
                                       "ci.row_id = cf.cotacao_item_id where ci.acodproduto = '0001' and ganhador = "
                                       "'T'")),
                  QStringLiteral("2"));
        EXPECT_EQ(Valor(QStringLiteral("select ganhadores_definidos from cotacao")), QStringLiteral("T"));
    }
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { TCotacao::DefinirGanhadoresPeloMenorPreco(id + 100); },
        QStringLiteral("Erro: Registro não localizado! Não foi possível definir os ganhadores")));
    EXPECT_EQ(Linhas(vencedores), QStringLiteral("0001:1;0002:1"));
}

TEST_F(TCotacaoTest, FinishRefusedUntilInProgressWithAPrice) {
    const int id = NovaCotacao(QStringLiteral("FIM"), {QStringLiteral("0001")});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cotacao->Finalizar(); },
        QStringLiteral("A cotação só pode ser finalizada quando estiver em andamento. No momento ela está Aberta")));
    Cotacao->AlterarStatus(QStringLiteral("E"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cotacao->Finalizar(); },
        QStringLiteral("Para finalizar a cotação, é necessário que pelo menos um fornecedor tenha informado preços. "
                       "Caso contrário, você pode optar por cancelar.")));
    Sessao->Commit();
    Oferta(id, QStringLiteral("0001"), 1, 3.0);
    Sessao->StartTransaction();
    Cotacao->Finalizar();
    EXPECT_EQ(Valor(QStringLiteral("select status from cotacao")), QStringLiteral("F"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cotacao->Cancelar(); },
        QStringLiteral("Não é possível cancelar uma cotação que não esteja em aberto ou em andamento")));
}

namespace tst_dmCotacao_impl {

// A finished quotation of 0001, 0002 and 0003 (5 units each) with offers:
// supplier 1 wins 0001 (10,005, nothing said about the quantity) and 0002
// (2,00 for the 3 it has); supplier 2 wins 0003 (2,50, none available).
class TCriarPedidosTest : public TCotacaoTest {
protected:
    TCriarPedidosTest() {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '00', "
                                "'A DEFINIR', 'F', 0)"));
        Executar(QStringLiteral("update produtos set nipi = 5 where acodproduto = '0002'"));
        Id = NovaCotacao(QStringLiteral("REPOSICAO"),
                         {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")});
        Oferta(Id, QStringLiteral("0001"), 1, 10.005);
        Oferta(Id, QStringLiteral("0001"), 2, 12.0);
        Oferta(Id, QStringLiteral("0002"), 1, 2.0, 3);
        Oferta(Id, QStringLiteral("0002"), 2, 4.0);
        Oferta(Id, QStringLiteral("0003"), 1, 3.0);
        Oferta(Id, QStringLiteral("0003"), 2, 2.5, 0);
        Executar(QStringLiteral("update cotacao set status = 'F' where row_id = :id"), {{QStringLiteral("id"), Id}});
        TCotacao::DefinirGanhadoresPeloMenorPreco(Id);
    }
    QString Pedidos() {
        return Linhas(QStringLiteral("select p.acodfornecedor, p.status, p.formapgto, p.cotacao_id, p.valorpedido, "
                                     "p.nvalorbruto from pedidos p where p.tipo = 'C' order by p.acodfornecedor"));
    }
    int Id = 0;
};

}  // namespace tst_dmCotacao_impl

TEST_F(TCriarPedidosTest, OneOrderPerWinnerWithQuantitiesAndRequestsOfTheProduct) {
    // In-process approved requests of 0003 on no order: 5 + 3 = 8 units.
    const int s1 = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0003"), 5);
    const int s2 = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0003"), 3);
    ASSERT_TRUE(TCotacao::CriarPedidosDeCompra(Id));
    // 1 x 10,005 = 10,00 (half to even) and 3 x 2,00 = 6,00.
    EXPECT_EQ(Pedidos(), QStringLiteral("1:A:00:%1:16:16;2:A:00:%1:20:20").arg(Id));
    EXPECT_EQ(Linhas(QStringLiteral("select p.acodfornecedor, i.produto_id, i.qtde, i.valorunit, i.npercipi, "
                                    "i.aunidade, i.descr_servico from itemspedido i join pedidos p on p.id = "
                                    "i.pedido_id where p.tipo = 'C' order by 1, 2")),
              QStringLiteral("1:0001:1:10,005:0:UN:PRODUTO 0001;1:0002:3:2:5:UN:PRODUTO 0002;"
                             "2:0003:8:2,5:0:UN:PRODUTO 0003"));
    EXPECT_EQ(Linhas(QStringLiteral("select s.id, s.status, p.acodfornecedor from solicitacoes_compras s join "
                                    "itemspedido_solicitacoes i on i.solicitacao_compra_id = s.id join pedidos p on "
                                    "p.id = i.pedido_id order by s.id")),
              QStringLiteral("%1:F:2;%2:F:2").arg(s1).arg(s2));
    // The winners show the order their line went to.
    ASSERT_TRUE(Cotacao->FindByKey(Id));
    ASSERT_TRUE(Cotacao->Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0003")));
    ASSERT_TRUE(Cotacao->Fornecedores().Locate(QStringLiteral("cod_fornecedor"), 2));
    EXPECT_EQ(Cotacao->Fornecedores().FieldByName(QStringLiteral("pedido_id")).AsString(),
              Valor(QStringLiteral("select id from pedidos where acodfornecedor = 2")));
}

TEST_F(TCriarPedidosTest, AFailureOnTheSecondOrderLeavesNoOrder) {
    const int s1 = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0001"), 4);
    Executar(QStringLiteral("create exception e_teste_pedido 'Fornecedor bloqueado'"));
    Executar(QStringLiteral("create trigger tr_teste_pedido for pedidos before insert as begin if (new.acodfornecedor "
                            "= 2) then exception e_teste_pedido; end"));
    try {
        TCotacao::CriarPedidosDeCompra(Id);
        ADD_FAILURE() << "no error";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Fornecedor bloqueado"))) << E.Message().toStdString();
    }
    EXPECT_EQ(Pedidos(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from itemspedido_solicitacoes")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(s1)),
              QStringLiteral("P"));
}

TEST_F(TCriarPedidosTest, UnfinishedQuotationOrNoWinnersRefused) {
    Executar(QStringLiteral("update cotacao set status = 'E'"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { TCotacao::CriarPedidosDeCompra(Id); },
        QStringLiteral("Cotação não encontrada. Verifique se a mesma foi finalizada e se os ganhadores foram "
                       "definidos")));
}

TEST_F(TCotacaoTest, RequestsFollowTheirProductInAndOutOfTheQuotation) {
    const int aberta = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0001"), 4);
    const int pendente = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0001"), 4);
    const int id = NovaCotacao(QStringLiteral("SOLICITACOES"), {QStringLiteral("0001"), QStringLiteral("0002")});
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(aberta)),
              QStringLiteral("P"));
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(pendente)),
              QStringLiteral("A"));  // not approved: left alone
    EXPECT_TRUE(Valor(QStringLiteral("select list(observacoes) from solicitacoes_compras_hist where "
                                     "solicitacao_compra_id = %1")
                          .arg(aberta))
                    .contains(QStringLiteral("Inclusão na cotação No.: 000000001")));

    // Finishing with no price for 0001 gives its in-process request back.
    Cotacao->FindByKey(id);
    Cotacao->AlterarStatus(QStringLiteral("E"));
    Sessao->Commit();
    Oferta(id, QStringLiteral("0002"), 1, 4.0);
    Sessao->StartTransaction();
    Cotacao->Finalizar();
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(aberta)),
              QStringLiteral("A"));
}

TEST_F(TCotacaoTest, DeletingTheOnlyOpenItemOfAProductReopensItsRequest) {
    const int s = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0003"), 2);
    const int id = NovaCotacao(QStringLiteral("REMOVER"), {QStringLiteral("0003")});
    ASSERT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(s)),
              QStringLiteral("P"));
    ASSERT_TRUE(Cotacao->FindByKey(id));
    Cotacao->Itens().Delete();
    ASSERT_EQ(Cotacao->ApplyUpdates(), 0) << Mensagens.join(u'|').toStdString();
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select status from solicitacoes_compras where id = %1").arg(s)),
              QStringLiteral("A"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_forn")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select tablename, op_type from tbl_trelvix_log where op_type = 'D' order by id")),
              QStringLiteral("COTACAO_ITENS:D;COTACAO_FORN:D;COTACAO_FORN:D"));
}

TEST_F(TCotacaoTest, RequestItemStartsAnAutomaticQuotationOnceWithTheProductLookedUp) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('0002', 'CX', "
                            "12)"));
    Executar(QStringLiteral("update produtos set areferencia = 'REF-2' where acodproduto = '0002'"));
    Cotacao->IncluirItemSolicitacao(QStringLiteral("0002"), QStringLiteral("ANA"), QStringLiteral("URGENTE"), 6);
    EXPECT_EQ(Linhas(QStringLiteral("select c.descricao, c.status, ci.acodproduto, ci.areferencia, ci.aunidade, "
                                    "ci.qtde, ci.solicitador, cast(ci.aobservacao as varchar(20)) from cotacao c join "
                                    "cotacao_itens ci on ci.cotacao_id = c.row_id")),
              QStringLiteral("COTAÇÃO INICIADA AUTOMATICAMENTE:A:0002:REF-2:CX:6:ANA:URGENTE"));
    // Already in an open quotation: nothing changes.
    Cotacao->IncluirItemSolicitacao(QStringLiteral("0002"), QStringLiteral("BIA"), QString(), 9);
    EXPECT_EQ(Linhas(QStringLiteral("select qtde, solicitador from cotacao_itens")), QStringLiteral("6:ANA"));
    // A service is no merchandise.
    Executar(QStringLiteral("update produtos set tipoproduto = '2' where acodproduto = '0003'"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { Cotacao->IncluirItemSolicitacao(QStringLiteral("0003"), QStringLiteral("ANA"), QString(), 1); },
        QStringLiteral("O item informado não pode ser adicionado à cotação, pois não é uma mercadoria. Código do "
                       "produto: 0003")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao")), QStringLiteral("1"));
}

TEST_F(TCotacaoTest, TypedProductCodeIsCheckedAndFillsTheItem) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('0001', 'UN', 1)"));
    NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0001"), 8);
    Cotacao->Localizar(-1);
    Cotacao->Insert();
    TClientDataSet& itens = Cotacao->Itens();
    itens.Append();
    itens.FieldByName(QStringLiteral("acodproduto")).SetText(QStringLiteral("0001"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("adescricao")).AsString(), QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("aunidade")).AsString(), QStringLiteral("UN"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("qtde")).AsFloat(), 8);  // the open approved requests
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { itens.FieldByName(QStringLiteral("acodproduto")).SetText(QStringLiteral("99")); },
        QStringLiteral("Produto não cadastrado")));
}

// A partial settlement's copy for the missing quantity reaches the automatic
// quotation, inside the note's transaction, which is then in progress.
TEST_F(TCotacaoTest, PartialSettlementSendsTheMissingQuantityToTheAutomaticQuotation) {
    TCotacao::RegistrarCotacaoAutomatica();
    const auto restaurar = qScopeGuard([] { TPedidosCompra::IncluirNaCotacaoAutomatica = nullptr; });
    Parametro(QStringLiteral("enviar_solic_cmp_auto_cotacao = 'T'"));
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('0010', 'UN', 1)"));
    NovoPedidoCompra(80, QStringLiteral("P"));
    NovoItemPedido(80, 1, QStringLiteral("0010"), 10, 4);
    FUltimaSolicitacao = 100;  // clear of the ids the copy takes from the generator
    const int s = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 10);
    Vincular(80, s);
    TPedidosCompra::BaixarAtendidoParcialmente(80, -1, Sessao->Contexto());
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select c.status, ci.acodproduto, ci.qtde from cotacao c join cotacao_itens ci on "
                                    "ci.cotacao_id = c.row_id")),
              QStringLiteral("E:0010:6"));
}

// Suppliers 1 (the last one, also linked to the product), 2 (linked) and 3
// (linked, without an e-mail) for product 0001.
TEST_F(TCotacaoTest, AutomaticParticipantsFollowTheOriginOnce) {
    NovoFornecedor(3, QStringLiteral("SEM EMAIL"), {{QStringLiteral("acgc"), QStringLiteral("11444777000161")}});
    Executar(QStringLiteral("update produtos set icodforn = 1 where acodproduto = '0001'"));
    for (int f : {1, 2, 3})
        Executar(QStringLiteral("insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) "
                                "values (:f, '1', '0001', :f)"),
                 {{QStringLiteral("f"), f}});
    struct {
        int Origem;
        const char* Participantes;
    } const casos[] = {{0, ""}, {1, "1"}, {2, "1,2"}, {3, "1,2"}, {8, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Origem);
        Parametro(QStringLiteral("tipo_inc_forn_auto_cotacao = %1").arg(c.Origem));
        Cotacao->Localizar(-1);
        Cotacao->Insert();
        NovoItem(QStringLiteral("0001"), 2);
        QStringList codigos;
        TClientDataSet& f = Cotacao->Fornecedores();
        for (f.First(); !f.Eof(); f.Next()) codigos << f.FieldByName(QStringLiteral("cod_fornecedor")).AsString();
        codigos.sort();
        EXPECT_EQ(codigos.join(u','), QLatin1String(c.Participantes));
        Cotacao->Cancel();
    }
}

TEST_F(TCotacaoTest, WinnerChosenByHandIsTheOnlyOneOfItsItem) {
    const int id = NovaCotacao(QStringLiteral("MANUAL"), {QStringLiteral("0001"), QStringLiteral("0002")});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    ASSERT_TRUE(Cotacao->Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    for (int fornecedor : {1, 2}) {
        SCOPED_TRACE(fornecedor);
        Cotacao->DefinirGanhador(fornecedor);
        ASSERT_EQ(Cotacao->ApplyUpdates(), 0);
        EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select ci.acodproduto, cf.cod_fornecedor from cotacao_forn cf join "
                                                "cotacao_itens ci on ci.row_id = cf.cotacao_item_id where "
                                                "cf.ganhador = 'T'")),
                  QStringLiteral("0002:%1").arg(fornecedor));
    }
}

// ---- Bulk runs over the loaded quotation.

namespace tst_dmCotacao_impl {

class TCotacaoLoteTest : public TCotacaoTest {
protected:
    // The participants of every item as "product:supplier,supplier;...".
    QString Participantes() {
        QStringList linhas;
        TClientDataSet& itens = Cotacao->Itens();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            QStringList codigos;
            TClientDataSet& f = Cotacao->Fornecedores();
            for (f.First(); !f.Eof(); f.Next()) codigos << f.FieldByName(QStringLiteral("cod_fornecedor")).AsString();
            linhas << itens.FieldByName(QStringLiteral("acodproduto")).AsString() + u':' + codigos.join(u',');
        }
        return linhas.join(u';');
    }
    QString Itens() {
        QStringList linhas;
        TClientDataSet& itens = Cotacao->Itens();
        for (itens.First(); !itens.Eof(); itens.Next())
            linhas << itens.FieldByName(QStringLiteral("acodproduto")).AsString() + u':' +
                          itens.FieldByName(QStringLiteral("qtde")).AsString();
        return linhas.join(u';');
    }
};

}  // namespace tst_dmCotacao_impl

TEST_F(TCotacaoLoteTest, ASupplierJoinsEveryItemOnceAndOnlyWithCnpjAndEmail) {
    NovoFornecedor(3, QStringLiteral("GAMA COMERCIO"),
                   {{QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                    {QStringLiteral("aemail"), QStringLiteral("gama@gama.com.br")}});
    NovoFornecedor(5, QStringLiteral("SEM EMAIL"), {{QStringLiteral("acgc"), QStringLiteral("11444777000161")}});
    const int id = NovaCotacao(QStringLiteral("LOTE"), {QStringLiteral("0001"), QStringLiteral("0002")});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    NovoItem(QStringLiteral("0003"), 1);  // an item of the same edit without participants
    const QString antes = Participantes();
    EXPECT_EQ(antes, QStringLiteral("0001:1,2;0002:1,2;0003:"));
    const QString semCnpjEmail =
        QStringLiteral("Não é possível incluir um fornecedor na cotação se este não tiver CNPJ e email cadastrados");
    struct {
        int Fornecedor;
        QString Erro;
    } const recusas[] = {{99, QStringLiteral("Fornecedor não cadastrado")},
                         {2, semCnpjEmail},  // BETA's CNPJ fails its check digits
                         {5, semCnpjEmail}};
    for (const auto& r : recusas) {
        EXPECT_EQ(Erro([&] { Cotacao->AdicionarFornecedorEmTodosOsItens(r.Fornecedor); }), r.Erro) << r.Fornecedor;
        EXPECT_EQ(Participantes(), antes) << r.Fornecedor;
    }

    QStringList progresso;
    Cotacao->OnProgresso = [&](const QString& Texto, int, int, bool&) { progresso << Texto; };
    Cotacao->AdicionarFornecedorEmTodosOsItens(1);  // already on two items: only the third gets it
    Cotacao->AdicionarFornecedorEmTodosOsItens(3);
    EXPECT_EQ(Participantes(), QStringLiteral("0001:1,2,3;0002:1,2,3;0003:1,3"));
    EXPECT_TRUE(progresso.contains(QStringLiteral("Processando registros... 3 de 3")));
    ASSERT_EQ(Cotacao->ApplyUpdates(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_forn where cod_fornecedor = 3")).toInt(), 0);
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_forn where cod_fornecedor = 3")).toInt(), 3);
}

TEST_F(TCotacaoLoteTest, AStopHalfWayLeavesTheQuotationAsItWas) {
    NovoFornecedor(3, QStringLiteral("GAMA COMERCIO"),
                   {{QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                    {QStringLiteral("aemail"), QStringLiteral("gama@gama.com.br")}});
    const int id = NovaCotacao(QStringLiteral("LOTE"),
                               {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    const QString antes = Participantes();
    Cotacao->OnProgresso = [](const QString&, int Posicao, int Total, bool& Cancelar) {
        Cancelar = Total > 0 && Posicao == 2;  // asked after the second item
    };
    EXPECT_EQ(Erro([&] { Cotacao->AdicionarFornecedorEmTodosOsItens(3); }),
              QStringLiteral("Processo cancelado pelo usuário"));
    EXPECT_EQ(Participantes(), antes);
    EXPECT_EQ(Cotacao->GetDataSet().State(), dsBrowse);
    EXPECT_EQ(Cotacao->Fornecedores().ChangeCount(), 0);
}

TEST_F(TCotacaoLoteTest, ItemsBelowTheMinimumComeInOnceAndCoveredItemsGo) {
    struct {
        const char* Codigo;
        double Estoque, Minimo, Ressuprimento;
        const char* Inativo;
    } const produtos[] = {
        {"0101", 2, 5, 0, "F"},  // below its minimum: comes in
        {"0102", 4, 3, 6, "F"},  // above the minimum, below the reorder point: comes in
        {"0103", 0, 0, 9, "F"},  // no minimum set: stays out
        {"0104", 1, 5, 0, "T"},  // inactive: stays out
        {"0105", 1, 5, 0, "F"},  // already in another open quotation: stays out
        {"0106", 9, 5, 0, "F"},  // enough stock
    };
    for (const auto& p : produtos) {
        NovoProduto(QLatin1String(p.Codigo),
                    {{QStringLiteral("aunidade"), QStringLiteral("UN")},
                     {QStringLiteral("nestoquemin"), p.Minimo},
                     {QStringLiteral("npontoressup"), p.Ressuprimento},
                     {QStringLiteral("linativo"), QLatin1String(p.Inativo)}},
                    {1, 1001});
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :a where acodproduto = :p"),
                 {{QStringLiteral("a"), p.Estoque}, {QStringLiteral("p"), QLatin1String(p.Codigo)}});
        Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values (:p, 'UN', 1)"),
                 {{QStringLiteral("p"), QLatin1String(p.Codigo)}});
    }
    NovaCotacao(QStringLiteral("OUTRA"), {QStringLiteral("0105")});
    NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0102"), 8);
    const int id = NovaCotacao(QStringLiteral("MINIMO"), {QStringLiteral("0001")});
    ASSERT_TRUE(Cotacao->FindByKey(id));

    Cotacao->IncluirItensAbaixoDoMinimo(false);
    // The open approved requests raise the quantity (8 of 0102).
    EXPECT_EQ(Itens(), QStringLiteral("0001:5;0101:1;0102:8"));
    Cotacao->IncluirItensAbaixoDoMinimo(false);  // a second run adds nothing twice
    EXPECT_EQ(Itens(), QStringLiteral("0001:5;0101:1;0102:8"));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();

    // 0001 has 0 for sale against 5; 0101 has 2 for sale against 1; 0102 4 against 8.
    Cotacao->ExcluirItensComEstoqueSuficiente();
    EXPECT_EQ(Itens(), QStringLiteral("0001:5;0102:8"));
}

TEST_F(TCotacaoLoteTest, BulkRunsNeedAnOpenOrRunningQuotation) {
    Cotacao->FindByKey(QVariant());  // no quotation loaded
    EXPECT_EQ(Erro([&] { Cotacao->IncluirItensAbaixoDoMinimo(false); }),
              QStringLiteral("Não há uma cotação selecionada, no momento"));
    const int id = NovaCotacao(QStringLiteral("FIM"), {QStringLiteral("0001")});
    Executar(QStringLiteral("update cotacao set status = 'F' where row_id = :id"), {{QStringLiteral("id"), id}});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    EXPECT_EQ(Erro([&] { Cotacao->IncluirItensAbaixoDoMinimo(false); }),
              QStringLiteral("Esta operação só pode ser realizada em cotações que estejam em aberto ou em andamento."));
    EXPECT_EQ(Erro([&] { Cotacao->ExcluirItensComEstoqueSuficiente(); }),
              QStringLiteral("A operação só pode ser realizada em cotações que estejam em aberto ou em andamento."));
    Executar(QStringLiteral("update cotacao set status = 'E' where row_id = :id"), {{QStringLiteral("id"), id}});
    ASSERT_TRUE(Cotacao->FindByKey(id));
    Cotacao->IncluirItensAbaixoDoMinimo(false);  // nothing below the minimum here
    EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Inclusão automática de itens|Não foi encontrado nenhum item com "
                                                    "estoque menor ou igual ao minimo")});
    Cotacao->IncluirItensAbaixoDoMinimo(true);
    EXPECT_EQ(Mensagens.size(), 1);
}

TEST_F(TCotacaoLoteTest, SortingAlternatesAndPricesExportByDescriptionAndPrice) {
    const int id = NovaCotacao(QStringLiteral("PRECOS"), {QStringLiteral("0002"), QStringLiteral("0001")});
    Oferta(id, QStringLiteral("0001"), 1, 10.0);
    Oferta(id, QStringLiteral("0001"), 2, 9.5);
    Oferta(id, QStringLiteral("0002"), 1, 3.25);
    ASSERT_TRUE(Cotacao->FindByKey(id));
    EXPECT_EQ(Cotacao->OrdenarItens(QStringLiteral("acodproduto")), QStringLiteral("idx_acodproduto"));
    EXPECT_EQ(Itens(), QStringLiteral("0001:5;0002:5"));
    EXPECT_EQ(Cotacao->OrdenarItens(QStringLiteral("acodproduto")), QStringLiteral("idx_acodproduto$Desc"));
    EXPECT_EQ(Itens(), QStringLiteral("0002:5;0001:5"));
    EXPECT_EQ(Cotacao->OrdenarItens(QStringLiteral("acodproduto")), QStringLiteral("idx_acodproduto"));

    const auto linhas = [](TClientDataSet& D) {
        QStringList l;
        for (D.First(); !D.Eof(); D.Next()) {
            QStringList c;
            for (const auto& f : D.Fields()) c << f->DisplayText().trimmed();
            l << c.join(u'|');
        }
        return l.join(u';');
    };
    EXPECT_EQ(linhas(*TCotacao::PrecosParaExportar(id, false, Sessao->Contexto())),
              QStringLiteral("0001||PRODUTO 0001|000002 - BETA DISTRIBUIDORA|9,50;"
                             "0001||PRODUTO 0001|000001 - ACME LTDA|10,00;"
                             "0002||PRODUTO 0002|000002 - BETA DISTRIBUIDORA|;"
                             "0002||PRODUTO 0002|000001 - ACME LTDA|3,25"));
    TCotacao::DefinirGanhadoresPeloMenorPreco(id, Sessao->Contexto());
    EXPECT_EQ(linhas(*TCotacao::PrecosParaExportar(id, true, Sessao->Contexto())),
              QStringLiteral("0001||PRODUTO 0001|000002 - BETA DISTRIBUIDORA|9,50;"
                             "0002||PRODUTO 0002|000001 - ACME LTDA|3,25"));
    EXPECT_EQ(Erro([&] { TCotacao::PrecosParaExportar(id + 100, false, Sessao->Contexto()); }),
              QStringLiteral("Erro: Não há registros para exportar"));
}
