#include "BancoDespesas.h"

#include <DateUtils.h>
#include <uAppCore.h>

#include <QScopeGuard>

namespace {

// The expense asks its right where it writes: the logged-on operator has it.
class TDespesasTest : public TBancoDespesas {
protected:
    TDespesasTest() { Permitir("LAN_DESPESAS"); }
};

// Paid at once: the account pays with a line naming the number in ten
// digits; deleting the expense pays it back and leaves an audit line.
TEST_F(TDespesasTest, PagaNaHoraDebitaAContaEAExclusaoDevolve) {
    Nova(150, 20);
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Desp->GetDataSet().FieldByName(QStringLiteral("NUMERO")).DisplayText(), QStringLiteral("0000000042"));
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 20")), QStringLiteral("850"));
    EXPECT_EQ(Historico(20), QString::fromUtf8("D:-150:DESP Nº 0000000042"));
    EXPECT_EQ(Linhas(QStringLiteral("select numero, conta_id, dt_competencia, centro_custo_id, dh_lanc from despesas")),
              QStringLiteral("42:20:01/12/2026:10:13/12/2026 10:30:00"));

    ASSERT_TRUE(Desp->FindByKey(42));
    Desp->Delete();
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 20")), QStringLiteral("1000"));
    EXPECT_EQ(Historico(20), QString::fromUtf8("D:-150:DESP Nº 0000000042;R:150:EXC. DESP Nº 0000000042"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes from log_sys")),
              QString::fromUtf8("03:Despesa Excluída: N°: 0000000042-REVISAO DA EMPILHADEIRA, Emissão: 13/12/2026, "
                                "Valor: R$ 150,00"));
}

// A payee without an account gets "F/0007"; each instalment is an open
// title due on the first working day (25/12 a holiday, 02/01 a Saturday).
TEST_F(TDespesasTest, TresParcelasViramTitulosEmDiasUteis) {
    Nova(300, QVariant(), 7);
    Parcela("A", Dia(2026, 12, 25), 100);
    Parcela("B", Dia(2027, 1, 2), 100);
    Parcela("C", Dia(2027, 1, 11), 100, "X");
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral(
                  "select documento, desdobramento, tipo_doc, banco, fornecedor_id, data_vencto, data_vencto_real, "
                  "status, valor_nominal, categoria_id, lanc_autom, observacao from contaspagar order by id")),
              QStringLiteral("0000000042:A:B:237:7:25/12/2026:28/12/2026:A:100:4:T:CP REF. DESP. No 0000000042;"
                             "0000000042:B:B:237:7:02/01/2027:04/01/2027:A:100:4:T:CP REF. DESP. No 0000000042;"
                             "0000000042:C:X:237:7:11/01/2027:11/01/2027:A:100:4:T:CP REF. DESP. No 0000000042"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas_cheques dc join contaspagar cp on "
                                   "(cp.id = dc.contas_pagar_id and cp.despesa_id = dc.despesa_id) where "
                                   "dc.documento = '0000000042'")),
              QStringLiteral("3"));
    EXPECT_EQ(Linhas(QStringLiteral("select nome, saldo, tipo from contas where fornecedor_id = 7")),
              QStringLiteral("F/0007:300:C"));
    EXPECT_EQ(Valor(QStringLiteral("select conta_id from despesas")), QString());
}

// An instalment whose document and suffix the supplier already has stores
// nothing at all: no expense, no title, no account.
TEST_F(TDespesasTest, DocumentoRepetidoNaoGravaNada) {
    Executar(QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, status) "
                            "values (900, '0000000042', 'B', 7, 'A')"));
    Nova(200, QVariant(), 7);
    Parcela("A", Dia(2026, 12, 20), 100);
    Parcela("B", Dia(2027, 1, 20), 100);
    EXPECT_NE(Gravar(), 0);
    EXPECT_EQ(Avisos, QStringList{QString::fromUtf8("Já existe um documento de contas a pagar cadastrado para esse "
                                                    "fornecedor: \r\nNo Doc.: 0000000042/B \r\nVerifique e tente "
                                                    "novamente.")});
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas where fornecedor_id = 7")), QStringLiteral("0"));
}

// A settled title keeps the expense; with both open the deletion takes the
// titles and debits the payee back.
TEST_F(TDespesasTest, TituloBaixadoImpedeAExclusao) {
    Nova(200, QVariant(), 7);
    Parcela("A", Dia(2026, 12, 20), 120);
    Parcela("B", Dia(2027, 1, 20), 80);
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    Executar(QStringLiteral("update contaspagar set status = 'B' where desdobramento = 'B'"));

    ASSERT_TRUE(Desp->FindByKey(42));
    Desp->Delete();
    EXPECT_NE(Gravar(), 0);
    EXPECT_EQ(Avisos.value(0), QString::fromUtf8("Não é possivel excluir titulos que estejam baixados. Cancele-os e "
                                                 "tente novamente."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where fornecedor_id = 7")), QStringLiteral("200"));

    Executar(QStringLiteral("update contaspagar set status = 'A'"));
    ASSERT_TRUE(Desp->FindByKey(42));
    Desp->Delete();
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas_cheques")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where fornecedor_id = 7")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where observacoes starting with "
                                   "'Titulo de Despesa Excluído: N°: 0000000042/A, Fornecedor: 00007-OFICINA "
                                   "GUANABARA LTDA, Emissão: 13/12/2026, Vencto: 20/12/2026, Valor: R$ 120,00'")),
              QStringLiteral("1"));
}

// December to January of the next year moves the stored competence; the
// value is frozen once stored.
TEST_F(TDespesasTest, CompetenciaMudaEValorNao) {
    QdTeste::Relogio().Definir(Dia(2027, 1, 5) + 0.5);
    const auto relogio = qScopeGuard([] { QdTeste::Relogio().Definir(QdTeste::InstanteFixo()); });
    Nova(150, 20);
    Desp->Edit();
    Desp->SetMes(12);
    Desp->SetAno(2026);
    Desp->Post();
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    ASSERT_TRUE(Desp->FindByKey(42));
    Desp->Edit();
    Desp->MesSeguinte();
    EXPECT_EQ(Desp->GetMes(), 1);
    EXPECT_EQ(Desp->GetAno(), 2027);
    ASSERT_EQ(Gravar(), 0) << Avisos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select dt_competencia from despesas")), QStringLiteral("01/01/2027"));

    Desp->Edit();
    Desp->GetDataSet().FieldByName(QStringLiteral("VALOR")).SetAsFloat(160);
    EXPECT_NE(Gravar(), 0);
    EXPECT_EQ(Avisos.value(0), QString::fromUtf8("Não é possível alterar o valor de uma despesa"));
    EXPECT_EQ(Valor(QStringLiteral("select valor from despesas")), QStringLiteral("150"));
}

// What the expense's rules refuse before anything is stored.
TEST_F(TDespesasTest, RegrasRecusamAntesDeGravar) {
    struct Caso {
        const char* Nome;
        std::function<void(TDataSet&)> Mudar;
        const char* Mensagem;
    };
    const Caso casos[] = {
        {"descricao curta", [](TDataSet& d) { d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("ALUGUEL")); },
         "Informe uma descrição com no mínimo 10 caracteres e tente novamente"},
        {"valor zero", [](TDataSet& d) { d.FieldByName(QStringLiteral("VALOR")).SetAsFloat(0.001); },
         "Informe um valor válido e tente novamente"},
        {"competencia futura", [](TDataSet& d) { d.FieldByName(QStringLiteral("ANO")).SetAsInteger(2027); },
         "O ano da competência não pode ser maior que o da data da movimentação"},
        {"parcelas sem fornecedor",
         [this](TDataSet&) {
             TClientDataSet& c = Desp->GetCheques();
             c.Append();
             c.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QStringLiteral("A"));
             c.FieldByName(QStringLiteral("DT_VENCTO")).SetAsDateTime(Dia(2026, 12, 20));
             c.FieldByName(QStringLiteral("VALOR")).SetAsFloat(10);
             c.Post();
         },
         "Informe um fornecedor válido e tente novamente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Nova(150);
        Desp->Edit();
        c.Mudar(Desp->GetDataSet());
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Desp->ApplyUpdates(); }), QString::fromUtf8(c.Mensagem));
        Desp->CancelarAtualizacoes();
        Desp->FindByKey(QVariant());
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from despesas")), QStringLiteral("0"));
}

// Eleven years ahead is no competence year; ten is.
TEST_F(TDespesasTest, AnoForaDeDezAnosERecusadoPeloCampo) {
    Nova(150);
    Desp->Edit();
    TField& ano = Desp->GetDataSet().FieldByName(QStringLiteral("ANO"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { ano.SetAsInteger(2037); }),
              QString::fromUtf8("Informe um valor válido neste campo (Ano)"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { ano.SetAsInteger(2036); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { Desp->GetDataSet().FieldByName(QStringLiteral("MES")).SetAsInteger(13); }),
              QString::fromUtf8("Informe um valor de 01 à 12 neste campo (Mês)"));
}

}  // namespace
