#include "BancoCotacao.h"

#include <dmCotacao.h>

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
        QStringLiteral("Não é possível cancelar uma cotação que nao esteja em aberto ou em andamento")));
}
