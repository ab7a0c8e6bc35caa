#include "BancoFaturas.h"

#include <IB.h>
#include <dmConnection.h>
#include <uAppCore.h>
#include <uFaturas.h>

#include <gtest/gtest.h>

namespace tst_uFaturas_impl {

class TFaturaReceberTest : public TBancoFaturas {
protected:
    // The invoice asks its right where it writes: the logged-on manager has it.
    TFaturaReceberTest() : Sessao(Connection->NovaSessao()) {
        Conceder(8, QStringLiteral("LAN_FATURASRECE"));
        Logar(8);
    }
    IConnectionSessionPtr Sessao;

    // A new invoice of customer 7 with the notes found in December.
    std::unique_ptr<TFaturaReceber> NovaComNotas(bool Servicos = false) {
        auto f = std::make_unique<TFaturaReceber>(*Sessao, Servicos);
        f->ClienteId = 7;
        for (const auto& n : f->PesquisarNotas(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31))) f->IncluirNota(n);
        return f;
    }
    static QString Mensagem(const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

}  // namespace tst_uFaturas_impl

using namespace tst_uFaturas_impl;

// Notes less titles, entry, instalments and credit, to the cent; nothing
// below zero is hidden here: the screens decide what to show.
TEST_F(TFaturaReceberTest, TheRemainderIsWhatTheNotesLackAfterEveryPayment) {
    const struct {
        double Notas, Titulos, Entrada, Credito, Parcelas, Resto;
    } casos[] = {
        {1000, 300, 100, 50, 550, 0},
        {1000, 300, 100, 50, 0, 550},
        {1000, 1200, 0, 0, 0, -200},
        {0.03, 0, 0.01, 0, 0.01, 0.01},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Notas);
        TFaturaReceber f(*Sessao, false);
        f.Notas.push_back({.NotaId = 1, .ValorContabil = Currency(c.Notas)});
        if (c.Titulos > 0) f.Titulos.push_back({.CrId = 1, .ValorNominal = Currency(c.Titulos)});
        f.VrEntrada = Currency(c.Entrada);
        f.VrCreditoUtilizado = Currency(c.Credito);
        if (c.Parcelas > 0) f.Parcelas.push_back({.Valor = Currency(c.Parcelas)});
        EXPECT_EQ(f.CalcularResto(), Currency(c.Resto));
    }
}

// The search offers the customer's issued sale notes that no invoice holds;
// a note twice in the same invoice is refused.
TEST_F(TFaturaReceberTest, TheNoteSearchSkipsOtherCustomersCancelledAndInvoicedNotes) {
    Nota(1, 100);
    Nota(2, 200, 0, "N", 7, "T");
    Nota(3, 300, 0, "N", 7, "C");
    Nota(4, 400, 0, "N", 8);
    Nota(5, 500);
    Executar(QStringLiteral("insert into faturas (id, documento, cliente_id, status, tipofatura) values "
                            "(90, '000090', 7, 'A', 'P')"));
    Executar(QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo, tipofatura) values (90, 5, 'N', 'P')"));
    auto f = NovaComNotas();
    QList<int> ids;
    for (const auto& n : f->Notas) ids << n.NotaId;
    EXPECT_EQ(ids, (QList<int>{1, 2}));
    EXPECT_FALSE(f->IncluirNota(f->Notas.front()));
    EXPECT_EQ(f->SomaNotas(), Currency(300));

    TFaturaReceber semCliente(*Sessao, false);
    EXPECT_EQ(Mensagem([&] { semCliente.PesquisarNotas(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)); }),
              QStringLiteral("Escolha um cliente para realizar uma pesquisa!"));
}

// Stored and read back: the number, the grouped documents, and instalments
// lettered by due date, a Saturday's real due date on Monday.
TEST_F(TFaturaReceberTest, AStoredInvoiceReadsBackWithItsInstalmentsLetteredByDueDate) {
    Nota(1, 600);
    Nota(2, 400);
    Titulo(70, 150);
    // The other company's open title of the same customer stays out.
    Titulo(71, 999);
    Executar(QStringLiteral("update contasreceber set acodempresa = '2' where id = 71"));
    auto f = NovaComNotas();
    f->Observacao = QStringLiteral("fatura de teste");
    for (const auto& t : f->PesquisarTitulos(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), QStringLiteral("O")))
        f->IncluirTitulo(t);
    f->Gravar();
    const int id = int(VarToInt(f->Id()));
    f->GerarParcelas({Linha("D", EncodeDate(2027, 1, 14), 450), Linha("D", EncodeDate(2026, 12, 12), 400)}, {});
    f->Gravar();
    Sessao->CommitRetaining();

    TFaturaReceber lida(*Sessao, false);
    ASSERT_TRUE(lida.Carregar(id));
    EXPECT_EQ(lida.Documento, TFaturaReceber::NumeroFatura(id));
    EXPECT_EQ(lida.Observacao, QStringLiteral("FATURA DE TESTE"));
    EXPECT_EQ(lida.SomaNotas(), Currency(1000));
    EXPECT_EQ(lida.SomaTitulos(), Currency(150));
    EXPECT_EQ(lida.CalcularResto(), Currency());
    const QString doc = QStringLiteral("F%1").arg(id, 6, 10, QLatin1Char('0'));
    EXPECT_EQ(Parcelas(id), (QStringList{doc + "|A|12/12/2026|14/12/2026|400,00|", doc + "|B|14/01/2027|14/01/2027|450,00|"}));
    EXPECT_FALSE(TFaturaReceber(*Sessao, false).Carregar(id + 1));
}

// A note belongs to one invoice only: the second station is refused by the
// unique key, whether the first one has committed or not.
TEST_F(TFaturaReceberTest, TwoStationsIncludingTheSameNoteTheSecondIsRefused) {
    Nota(1, 600);
    IConnectionSessionPtr outra = Connection->NovaSessao();
    auto primeira = NovaComNotas();
    TFaturaReceber segunda(*outra, false);
    segunda.ClienteId = 7;
    segunda.IncluirNota(primeira->Notas.front());
    primeira->Gravar();
    const QString recusa = QString::fromUtf8("A nota fiscal Nº 1 já foi lançada em outra fatura.");
    EXPECT_EQ(Mensagem([&] { segunda.Gravar(); }), recusa);
    outra->RollbackRetaining();
    Sessao->CommitRetaining();
    segunda.Nova();
    segunda.ClienteId = 7;
    segunda.IncluirNota(primeira->Notas.front());
    EXPECT_EQ(Mensagem([&] { segunda.Gravar(); }), recusa);
    outra->RollbackRetaining();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas_items")).value(0).value(0).toInt(), 1);
}

// Finalising: the credit used leaves the credit account, titles above the
// notes leave their surplus there, the instalments go to the customer's own
// account when the company controls credit, and only a log line when not.
TEST_F(TFaturaReceberTest, FinalisingMovesTheCustomersAccounts) {
    const struct {
        double Titulos, Credito, Parcelas;
        bool Controla;
        QStringList Credito607, Conta507;
        int Logs;
    } casos[] = {
        {1200, 0, 0, true, {QString::fromUtf8("R|200,00|DEP. CREDITO PELA FATURA Nº %1")}, {}, 0},
        {300, 50, 650, true, {QString::fromUtf8("D|-50,00|RETIRADA CRÉDITO - FATURA Nº %1")},
         {QString::fromUtf8("R|650,00|LANC. CR PELA FATURA Nº %1")}, 0},
        {300, 0, 700, false, {}, {}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulos);
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from log_sys"));
        Executar(QStringLiteral("delete from notas"));
        Executar(QStringLiteral("delete from contasreceber"));
        Ajustar(QStringLiteral("controlar_credito"), c.Controla ? QStringLiteral("T") : QStringLiteral("F"));
        Nota(1, 1000);
        Titulo(70, c.Titulos);
        auto f = NovaComNotas();
        f->IncluirTitulo({.CrId = 70, .Documento = QStringLiteral("CR70"), .ValorNominal = Currency(c.Titulos)});
        f->VrCreditoUtilizado = Currency(c.Credito);
        f->Gravar();
        if (c.Parcelas > 0) f->GerarParcelas({Linha("D", EncodeDate(2027, 1, 14), c.Parcelas)}, {});
        f->Finalizar(QStringLiteral("GERENTE"));
        Sessao->CommitRetaining();
        const QString numero = TFaturaReceber::NumeroFatura(f->Id());
        QStringList credito, conta;
        for (const auto& l : c.Credito607) credito << l.arg(numero);
        for (const auto& l : c.Conta507) conta << l.arg(numero);
        EXPECT_EQ(Historico(607), credito);
        EXPECT_EQ(Historico(507), conta);
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from log_sys where tipo = 2")).value(0).value(0).toInt(),
                  c.Logs);
        const auto linha = Consultar(QStringLiteral("select status, anomeusuario_assinatura from faturas where id = :i"),
                                     {{QStringLiteral("i"), f->Id()}});
        EXPECT_EQ(VarToStr(linha.value(0).value(0)), QStringLiteral("F"));
        EXPECT_EQ(VarToStr(linha.value(0).value(1)), QStringLiteral("GERENTE"));
        Executar(QStringLiteral("delete from faturas"));
    }
}

// More credit than the account holds less what other open invoices keep is refused.
TEST_F(TFaturaReceberTest, CreditAboveWhatIsAvailableIsRefused) {
    Executar(QStringLiteral("insert into faturas (id, documento, cliente_id, status, tipofatura, vr_credito_utilizado) "
                            "values (91, '000091', 7, 'A', 'R', 120)"));
    TFaturaReceber f(*Sessao, false);
    f.ClienteId = 7;
    EXPECT_EQ(f.CreditoDisponivel(), Currency(380));
    EXPECT_EQ(Mensagem([&] { f.ValidarCreditoUtilizado(Currency(380)); }), QString());
    EXPECT_EQ(Mensagem([&] { f.ValidarCreditoUtilizado(Currency(380.01)); }),
              QString::fromUtf8("O crédito digitado para ser utilizado na fatura e maior que o saldo disponível: R$ "
                                "380,00"));
}

// Goods and services billed apart: the ISS leaves the services' value; instalments per
// kind lettered apart, stored with the kind in their document and credited
// to the customer's account.
TEST_F(TFaturaReceberTest, ServiceInvoicesSeparateTheKindsAndCreditTheAccount) {
    Nota(1, 500, 0, "N");
    Nota(2, 1000, 50, "S");
    auto f = NovaComNotas(true);
    EXPECT_EQ(f->SomaPecas(), Currency(500));
    EXPECT_EQ(f->SomaServicos(), Currency(950));
    EXPECT_EQ(f->CalcularResto(), Currency(1450));
    f->Gravar();
    f->GerarParcelas({Linha("D", EncodeDate(2027, 1, 10), 250), Linha("D", EncodeDate(2026, 12, 20), 250)}, {},
                     QStringLiteral("N"));
    f->GerarParcelas({Linha("D", EncodeDate(2026, 12, 30), 950)}, {}, QStringLiteral("S"));
    EXPECT_EQ(f->CalcularResto(), Currency());
    f->Gravar();
    Sessao->CommitRetaining();
    const QString doc = QStringLiteral("F%1").arg(int(VarToInt(f->Id())), 6, 10, QLatin1Char('0'));
    EXPECT_EQ(Parcelas(int(VarToInt(f->Id()))),
              (QStringList{doc + "N|A|20/12/2026|21/12/2026|250,00|N", doc + "N|B|10/01/2027|11/01/2027|250,00|N",
                           doc + "S|A|30/12/2026|30/12/2026|950,00|S"}));
    // The station writes each title's remarks into the account's history.
    const QString obs = QStringLiteral(": Titulo ref. a NF/Fat. No.: ") + doc.mid(1);
    EXPECT_EQ(Historico(507), (QStringList{"R|250,00|CR " + doc + "N" + obs, "R|250,00|CR " + doc + "N" + obs,
                                           "R|950,00|CR " + doc + "S" + obs}));

    TFaturaReceber lida(*Sessao, true);
    ASSERT_TRUE(lida.Carregar(int(VarToInt(f->Id()))));
    EXPECT_EQ(lida.SomaServicos(), Currency(950));
    EXPECT_EQ(Mensagem([&] { lida.RemoverParcelas(QString()); }),
              QString::fromUtf8("Não é possível excluir uma duplicata que não tenha sido gerada agora."));
    EXPECT_EQ(lida.Parcelas.size(), 3u);
}

// A boleto instalment takes its agent's next own number and bank data; an
// unknown agent is refused before anything is generated.
TEST_F(TFaturaReceberTest, BoletoInstalmentsReserveTheAgentsOwnNumber) {
    Executar(QStringLiteral("update agentes_cobranca set nosso_numero = 41 where id = 1"));
    TFaturaReceber f(*Sessao, false);
    TRespostaParcelas resposta;
    resposta.AgenteCobranca = 1;
    f.GerarParcelas({Linha("B", EncodeDate(2027, 1, 14), 100)}, resposta);
    ASSERT_EQ(f.Parcelas.size(), 1u);
    EXPECT_EQ(VarToInt(f.Parcelas[0].NossoNumero), 42);
    EXPECT_EQ(VarToStr(f.Parcelas[0].Banco), QStringLiteral("237"));
    EXPECT_EQ(f.Parcelas[0].Agencia, QStringLiteral("12345"));
    resposta.AgenteCobranca = 99;
    EXPECT_EQ(Mensagem([&] { f.GerarParcelas({Linha("B", EncodeDate(2027, 1, 14), 100)}, resposta); }),
              QString::fromUtf8("Agente de cobrança não informado corretamente, verifique e tente novamente."));
    EXPECT_EQ(f.Parcelas.size(), 1u);
}
