#include "BancoNegocio.h"

#include <dmBaseTitutos.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_dmBaseTitutos_impl {

// The smallest title object: the base with the look-ups every descendant adds.
class TTitulos : public TBaseTitulos {
public:
    explicit TTitulos(const QString& Tabela, TDBContext Ctx = TDBContext::Compartilhado())
        : TBaseTitulos(nullptr, Ctx) {
        DefinirTabela(Tabela);
    }
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("ID"), Key); }
    bool FindAll(const QString& Ordem, int) override { return AbrirTodos(Ordem); }
    bool CheckExist(const QVariant& Key) override { return ExisteChave(qryDados.Tabelas, QStringLiteral("ID"), Key); }
};

class TBaseTitulosTest : public TBancoNegocio {
protected:
    void NovoTitulo(const QString& Tabela, int Id, const QString& Documento, const QString& Desdobramento,
                    const QString& Empresa) {
        Executar(QStringLiteral("insert into %1 (id, documento, desdobramento, acodempresa) values (:i, :d, :s, :e)")
                     .arg(Tabela),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("d"), Documento},
                  {QStringLiteral("s"), Desdobramento},
                  {QStringLiteral("e"), Empresa}});
    }
};

// Both tables take the same defaults, and the update object writes them to
// the descendant's own table.
TEST_F(TBaseTitulosTest, NewTitleStartsOpenWithZeroAmountsInTheCurrentCompany) {
    struct {
        const char* Tabela;
        const char* Empresa;
    } const casos[] = {{"CONTASRECEBER", "1"}, {"CONTASPAGAR", "7"}};
    int Id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        const QString Tabela = QString::fromLatin1(c.Tabela);
        DefinirEmpresa(c.Empresa);
        {
            IConnectionSessionPtr Sessao = NovaSessaoIniciada();
            TTitulos Titulos(Tabela, Sessao->Contexto());
            Titulos.Append();
            EXPECT_EQ(Titulos.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("A"));
            EXPECT_EQ(Titulos.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("E"));
            Titulos.FieldByName(QStringLiteral("ID")).SetAsInteger(++Id);
            Titulos.SetDocumento(QStringLiteral("900"));
            Titulos.SetDesdobramento(QStringLiteral("1"));
            Titulos.Post();
            Sessao->Commit();
        }
        const auto Linhas = Consultar(
            QStringLiteral("select status, situacao, lenviarconta, acodempresa, multa, juros, desconto, valor_pago, "
                           "valor_nominal, vr_abatimento, valor_original from %1 where id = :i")
                .arg(Tabela),
            {{QStringLiteral("i"), Id}});
        ASSERT_EQ(Linhas.size(), 1);
        const auto& L = Linhas.front();
        EXPECT_EQ(L[0].toString(), QStringLiteral("A"));
        EXPECT_EQ(L[1].toString(), QStringLiteral("E"));
        EXPECT_EQ(L[2].toString(), QStringLiteral("T"));
        EXPECT_EQ(L[3].toString().trimmed(), QString::fromLatin1(c.Empresa));
        for (int i = 4; i <= 9; ++i) {
            SCOPED_TRACE(i);
            ASSERT_FALSE(L[i].isNull());
            EXPECT_EQ(L[i].toDouble(), 0.0);
        }
        EXPECT_TRUE(L[10].isNull());  // the value before changes has no default
    }
}

// Document and suffix must both match, inside the current company only; a
// typed quote or an over-long document is a value that simply matches nothing.
TEST_F(TBaseTitulosTest, FindByDocumentoMatchesDocumentAndSuffixInTheCurrentCompany) {
    NovoTitulo(QStringLiteral("CONTASRECEBER"), 1, QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("1"));
    NovoTitulo(QStringLiteral("CONTASRECEBER"), 2, QStringLiteral("123"), QStringLiteral("2"), QStringLiteral("1"));
    NovoTitulo(QStringLiteral("CONTASRECEBER"), 3, QStringLiteral("1234"), QStringLiteral("2"), QStringLiteral("1"));
    NovoTitulo(QStringLiteral("CONTASRECEBER"), 4, QStringLiteral("123"), QStringLiteral("3"), QStringLiteral("2"));
    NovoTitulo(QStringLiteral("CONTASRECEBER"), 5, QStringLiteral("D'AGUA"), QStringLiteral("1"), QStringLiteral("1"));
    NovoTitulo(QStringLiteral("CONTASPAGAR"), 6, QStringLiteral("555"), QStringLiteral("1"), QStringLiteral("1"));
    struct {
        const char* Tabela;
        const char* Documento;
        const char* Desdobramento;
        int Id;  // 0: not found
    } const casos[] = {
        {"CONTASRECEBER", "123", "2", 2},
        {"CONTASRECEBER", "123", "1", 1},
        {"CONTASRECEBER", "1234", "2", 3},
        {"CONTASRECEBER", "123", "3", 0},  // another company's title
        {"CONTASRECEBER", "12", "2", 0},
        {"CONTASRECEBER", "123", "", 0},
        {"CONTASRECEBER", "D'AGUA", "1", 5},
        {"CONTASRECEBER", "123' or '1'='1", "2", 0},
        {"CONTASRECEBER", "123456789012345678901234567890", "2", 0},
        {"CONTASRECEBER", "555", "1", 0},  // a payable
        {"CONTASPAGAR", "555", "1", 6},
        {"CONTASPAGAR", "123", "2", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3")
                         .arg(QString::fromLatin1(c.Tabela), QString::fromLatin1(c.Documento),
                              QString::fromLatin1(c.Desdobramento))
                         .toStdString());
        TTitulos Titulos(QString::fromLatin1(c.Tabela));
        ASSERT_TRUE(Titulos.FindAll(QString(), -1));  // rows held before the look-up
        const QStringList Chave{QString::fromLatin1(c.Documento), QString::fromLatin1(c.Desdobramento)};
        ASSERT_EQ(Titulos.FindByDocumento(Chave), c.Id != 0);
        if (c.Id == 0) {
            EXPECT_TRUE(Titulos.IsEmpty());
            continue;
        }
        EXPECT_EQ(Titulos.RecordCount(), 1);
        EXPECT_EQ(Titulos.GetID(), c.Id);
        EXPECT_EQ(Titulos.GetDocumento(), Chave[0]);
        EXPECT_EQ(Titulos.GetDesdobramento(), Chave[1]);
    }
}

TEST_F(TBaseTitulosTest, FindByDocumentoWithoutTheSuffixIsRefused) {
    TTitulos Titulos(QStringLiteral("CONTASRECEBER"));
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>(
        [&] { Titulos.FindByDocumento({QStringLiteral("123")}); },
        QStringLiteral("TBaseTitulos::FindByDocumento: expects the document and its suffix")));
}

// What the setters write is what the database keeps and the getters read back:
// flags as "T"/"F", Null dates and remarks as Null, numbers into text columns
// as their digits.
TEST_F(TBaseTitulosTest, AccessorsWriteAndReadTheColumnsWithTheirConversions) {
    const TDateTime Emissao = EncodeDate(2026, 3, 5);
    const TDateTime Vencto = EncodeDate(2026, 4, 30);
    const TDateTime Alteracao = EncodeDateTime(2026, 3, 5, 14, 30, 0, 0);
    struct TCaso {
        int Id;
        bool Enviar;
        QVariant DataPgto;
        QVariant Observacao;
    } const casos[] = {
        {1, false, QVariant(), QVariant()},
        {2, true, QVariant::fromValue(EncodeDate(2026, 5, 2)), QVariant(QString::fromUtf8("pago em espécie"))},
    };
    {
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        TTitulos Titulos(QStringLiteral("CONTASRECEBER"), Sessao->Contexto());
        for (const auto& c : casos) {
            Titulos.Append();
            Titulos.FieldByName(QStringLiteral("ID")).SetAsInteger(c.Id);
            Titulos.SetDocumento(QStringLiteral("77"));
            Titulos.SetDesdobramento(QString::number(c.Id));
            Titulos.SetTipoDoc(QStringLiteral("C"));
            Titulos.SetBanco(QStringLiteral("001"));
            Titulos.SetAgencia(1234);
            Titulos.SetContaNo(QVariant());
            Titulos.SetChequeNo(850017);
            Titulos.SetDataEmissao(Emissao);
            Titulos.SetDataVencto(Vencto);
            Titulos.SetDataVenctoReal(Vencto + 1);
            Titulos.SetDataPgto(c.DataPgto);
            Titulos.SetStatus(QStringLiteral("P"));
            Titulos.SetSituacao(QStringLiteral("Q"));
            Titulos.SetValorNominal(Currency(1234.56));
            Titulos.SetValorOriginal(Currency(1200.5));
            Titulos.SetValorPago(Currency(1250.06));
            Titulos.SetJuros(Currency(10.5));
            Titulos.SetMulta(Currency(5));
            Titulos.SetDesconto(Currency(0.1));
            Titulos.SetVrAbatimento(Currency(0.9));
            Titulos.SetObservacao(c.Observacao);
            Titulos.SetObsAdicional(c.Observacao);
            Titulos.SetCategoriaID(3);
            Titulos.SetContaID(QVariant());
            Titulos.SetParentID(c.Id == 2 ? QVariant(1) : QVariant());
            Titulos.SetPedidoID(4567);
            Titulos.SetCodEmpresa(QStringLiteral("9"));
            Titulos.SetEnviarConta(c.Enviar);
            Titulos.SetDataHoraAtual(Alteracao);
            Titulos.SetLancAutom(QStringLiteral("S"));
            Titulos.SetContaCredID(11);
            Titulos.SetContaDebID(QVariant());
            Titulos.Post();
        }
        Sessao->Commit();
    }
    TTitulos Titulos(QStringLiteral("CONTASRECEBER"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        ASSERT_TRUE(Titulos.FindByKey(c.Id));
        auto Coluna = [&](const char* Nome) -> TField& { return Titulos.FieldByName(QString::fromLatin1(Nome)); };
        EXPECT_EQ(Titulos.GetTipoDoc(), QStringLiteral("C"));
        EXPECT_EQ(Coluna("BANCO").AsString(), QStringLiteral("001"));
        EXPECT_EQ(Coluna("AGENCIA").AsString(), QStringLiteral("1234"));
        EXPECT_TRUE(Coluna("CONTA_NO").IsNull());
        EXPECT_EQ(Coluna("CHEQUE_NO").AsString(), QStringLiteral("850017"));
        EXPECT_EQ(Titulos.GetDataEmissao(), Emissao);
        EXPECT_EQ(Titulos.GetDataVencto(), Vencto);
        EXPECT_EQ(Coluna("DATA_VENCTO_REAL").AsDateTime(), Vencto + 1);
        EXPECT_EQ(Coluna("DATA_PGTO").IsNull(), c.DataPgto.isNull());
        if (!c.DataPgto.isNull()) { EXPECT_EQ(Coluna("DATA_PGTO").AsDateTime(), c.DataPgto.value<TDateTime>()); }
        EXPECT_EQ(Coluna("STATUS").AsString(), QStringLiteral("P"));
        EXPECT_EQ(Coluna("SITUACAO").AsString(), QStringLiteral("Q"));
        EXPECT_DOUBLE_EQ(Titulos.GetValorNominal().ToDouble(), 1234.56);
        EXPECT_DOUBLE_EQ(Coluna("VALOR_ORIGINAL").AsFloat(), 1200.5);
        EXPECT_DOUBLE_EQ(Titulos.GetValorPago().ToDouble(), 1250.06);
        EXPECT_DOUBLE_EQ(Coluna("JUROS").AsFloat(), 10.5);
        EXPECT_DOUBLE_EQ(Coluna("MULTA").AsFloat(), 5);
        EXPECT_DOUBLE_EQ(Titulos.GetDesconto().ToDouble(), 0.1);
        EXPECT_DOUBLE_EQ(Titulos.GetVrAbatimento().ToDouble(), 0.9);
        EXPECT_EQ(Titulos.GetObservacao().isNull(), c.Observacao.isNull());
        EXPECT_EQ(Titulos.GetObsAdicional().isNull(), c.Observacao.isNull());
        if (!c.Observacao.isNull()) {
            EXPECT_EQ(Titulos.GetObservacao().toString(), c.Observacao.toString());
            EXPECT_EQ(Titulos.GetObsAdicional().toString(), c.Observacao.toString());
        }
        EXPECT_EQ(Coluna("CATEGORIA_ID").AsInteger(), 3);
        EXPECT_TRUE(Coluna("CONTA_ID").IsNull());
        EXPECT_EQ(Coluna("PARENT_ID").IsNull(), c.Id != 2);
        EXPECT_EQ(Coluna("PEDIDO_ID").AsInteger(), 4567);
        EXPECT_EQ(Coluna("ACODEMPRESA").AsString().trimmed(), QStringLiteral("9"));
        EXPECT_EQ(Coluna("LENVIARCONTA").AsString(), c.Enviar ? QStringLiteral("T") : QStringLiteral("F"));
        EXPECT_EQ(Coluna("DATA_HORA_ATUAL").AsDateTime(), Alteracao);
        EXPECT_EQ(Coluna("LANC_AUTOM").AsString(), QStringLiteral("S"));
        EXPECT_EQ(Coluna("CONTA_CRED_ID").AsInteger(), 11);
        EXPECT_TRUE(Coluna("CONTA_DEB_ID").IsNull());
    }
}

// A title with nothing but its key reads empty texts, zero dates and amounts,
// and Null remarks.
TEST_F(TBaseTitulosTest, GettersOfAnEmptyTitle) {
    Executar(QStringLiteral("insert into contasreceber (id) values (8)"));
    TTitulos Titulos(QStringLiteral("CONTASRECEBER"));
    ASSERT_TRUE(Titulos.FindByKey(8));
    EXPECT_EQ(Titulos.GetID(), 8);
    EXPECT_EQ(Titulos.GetDocumento(), QString());
    EXPECT_EQ(Titulos.GetDesdobramento(), QString());
    EXPECT_EQ(Titulos.GetTipoDoc(), QString());
    EXPECT_EQ(Titulos.GetDataEmissao(), TDateTime(0));
    EXPECT_EQ(Titulos.GetDataVencto(), TDateTime(0));
    EXPECT_EQ(Titulos.GetValorNominal(), Currency());
    EXPECT_TRUE(Titulos.GetObservacao().isNull());
    EXPECT_TRUE(Titulos.GetObsAdicional().isNull());
}

}  // namespace tst_dmBaseTitutos_impl
