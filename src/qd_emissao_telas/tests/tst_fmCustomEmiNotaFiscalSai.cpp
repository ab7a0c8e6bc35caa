// The outbound layer: the customer's state and registration decide the ICMS
// situation and the final-consumer flag; the credit checks against the
// customer's account; the header row and the stock write-off of a save.
#include "EmissaoSaiTeste.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uQD_Classes.h>

#include <QCheckBox>
#include <QComboBox>

namespace tst_fmCustomEmiNotaFiscalSai_impl {

class TSaiTest : public TEmissaoSaiTeste {
protected:
    TSaiTest() {
        auto cliente = [this](int Codigo, const char* UF, const char* IE, const char* Suframa) {
            NovoCliente(Codigo, QStringLiteral("CLIENTE %1").arg(Codigo),
                        {{QStringLiteral("atipo"), QStringLiteral("J")},
                         {QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                         {QStringLiteral("auf"), QLatin1String(UF)},
                         {QStringLiteral("acgf"), QLatin1String(IE)},
                         {QStringLiteral("inscr_suframa"), QLatin1String(Suframa)},
                         {QStringLiteral("cod_pais"), QStringLiteral("1058")}});
        };
        cliente(30, "RJ", "", "");
        cliente(31, "RJ", "12345678", "");
        cliente(32, "AM", "041234567", "200123456");
        cliente(33, "AM", "", "200123456");
        cliente(34, "SP", "110042490114", "200123456");
    }
};

// The ICMS situation, the interstate rate, the always-detach flag and
// SUFRAMA by the customer's state, registration and SUFRAMA number.
TEST_F(TSaiTest, TheCustomersStateAndRegistrationsDecideTheICMSSituation) {
    const struct {
        int Cliente;
        int TipoICMS;
        double Aliquota;
        bool Suframa;
        bool DestacaSempre;
    } casos[] = {
        {1, 1, 18, false, false},
        {34, 1, 18, false, false},  // SUFRAMA counts only in another state
        {30, 3, 18, false, true},   // no registration: the company state's rate
        {31, 3, 20, false, true},
        {32, 3, 17, true, false},
        {33, 3, 18, false, false},  // SUFRAMA without a registration
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cliente);
        Campo("ACODCLIENTE").SetAsInteger(c.Cliente);
        EXPECT_EQ(Sai().TipoICMS(), c.TipoICMS);
        EXPECT_DOUBLE_EQ(Sai().AliquotaICMSInterestadual(), c.Aliquota);
        EXPECT_EQ(Sai().Suframa(), c.Suframa);
        EXPECT_EQ(Sai().DestacaImpostoSempre(), c.DestacaSempre);
        EXPECT_EQ(Sai().UFDestinatario(), Campo("AUF").AsString());
    }
    Campo("ACODCLIENTE").Clear();
    EXPECT_EQ(Sai().TipoICMS(), 1);
    EXPECT_EQ(Sai().UFDestinatario(), QStringLiteral("SP"));
    EXPECT_TRUE(Campo("ANOMECLIENTE").IsNull());
}

// A taxpayer buys for resale unless the CFOP is a sale of use-and-consumption
// goods or of fixed assets; a non-taxpayer keeps the flag it had.
TEST_F(TSaiTest, ATaxpayerIsNotAFinalConsumerUnlessTheCFOPSaysSo) {
    const struct {
        const char* IndIE;
        const char* CFOP;
        const char* Antes;
        const char* Final;
    } casos[] = {
        {"1", "5102", "T", "F"},
        {"1", "5551", "T", "T"},
        {"1", "6551", "F", "T"},
        {"9", "5102", "T", "T"},
        {"9", "5102", "F", "F"},
        {"2", "5102", "T", "T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.IndIE), QLatin1String(c.CFOP), QLatin1String(c.Antes)).toStdString());
        Executar(QStringLiteral("update cliente set ind_ie = :i where acodcliente = 1"), {{QStringLiteral("i"), QLatin1String(c.IndIE)}});
        Campo("ACODCLIENTE").Clear();
        Campo("CFOP").SetAsString(QLatin1String(c.CFOP));
        Campo("IND_FINAL").SetAsString(QLatin1String(c.Antes));
        Campo("ACODCLIENTE").SetAsInteger(1);
        EXPECT_EQ(Campo("IND_FINAL").AsString(), QLatin1String(c.Final));
    }
}

TEST_F(TSaiTest, AnUnknownCustomerIsRefusedAndClearedAndTheSecondAddressCanBeChosen) {
    QStringList mensagens;
    const auto anterior = SetMessageBoxHook([&](const QString& Texto, const QString&, int) {
        mensagens << Texto;
        return IDOK;
    });
    Campo("ACODCLIENTE").SetAsInteger(31);
    Campo("ACODCLIENTE").SetAsInteger(999);
    SetMessageBoxHook(anterior);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Destinatário/Rementente não cadastrado")});
    EXPECT_TRUE(Campo("ACODCLIENTE").IsNull());
    EXPECT_TRUE(Campo("ANOMECLIENTE").IsNull());
    EXPECT_EQ(Sai().TipoICMS(), 1);

    Executar(QStringLiteral("update cliente set aendereco2 = 'RUA DA ENTREGA', nnumero2 = 77, abairro2 = 'CENTRO', "
                            "acidade2 = 'NITEROI', auf2 = 'RJ', acep2 = '24020000' where acodcliente = 1"));
    Sai().cboTipoEndereco->setCurrentIndex(1);
    Campo("ACODCLIENTE").SetAsInteger(1);
    EXPECT_EQ(Campo("AENDERECO").AsString(), QStringLiteral("RUA DA ENTREGA"));
    EXPECT_EQ(Campo("NNUMERO").AsInteger(), 77);
    EXPECT_EQ(Campo("AUF").AsString(), QStringLiteral("RJ"));
    EXPECT_EQ(Sai().TipoICMS(), 3);
}

// The account's limit, its block and the company's switch.
TEST_F(TSaiTest, TheCreditLimitAndABlockedAccountRefuseTheNote) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, limite, "
                            "check_limite, bloqueada, motivo, acodempresa, cliente_id) values (501, 'C/0001', '1', 0, "
                            "-150, 'D', 'F', 250, 'T', 'F', 'CHEQUE DEVOLVIDO', '1', 1)"));
    Campo("ACODCLIENTE").SetAsInteger(1);
    const struct {
        const char* Controlar;
        const char* Bloqueada;
        double Valor;  // the credit left is the limit less the balance: 250,00 - (-150,00)
        const char* Erro;  // empty: accepted
    } casos[] = {
        {"T", "F", 400.00, ""},
        {"T", "F", 400.0001, ""},
        {"T", "F", 400.0002, "Limite de crédito do cliente estourado. Consulte a gerência."},
        {"T", "F", 400.01, "Limite de crédito do cliente estourado. Consulte a gerência."},
        {"T", "T", 10.00, "Conta bloqueada!\r\nMotivo: CHEQUE DEVOLVIDO"},
        {"F", "T", 5000.00, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Parametro(QStringLiteral("controlar_credito = :c"), {{QStringLiteral("c"), QLatin1String(c.Controlar)}});
        Executar(QStringLiteral("update contas set bloqueada = :b where id = 501"), {{QStringLiteral("b"), QLatin1String(c.Bloqueada)}});
        Campo("VALOR_CONTABIL").SetAsCurrency(Currency(c.Valor));
        QString erro;
        try {
            Sai().FSessao->StartTransaction();
            Sai().VerificarCreditoCliente();
        } catch (const Exception& e) {
            erro = e.Message();
        }
        Sai().FSessao->Rollback();
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalSai_impl

namespace tst_fmCustomEmiNotaFiscalSai_impl {

// The header row and the write-off, run in the form's transaction and rolled back.
class TGravacaoSaiTest : public TSaiTest {
protected:
    TGravacaoSaiTest() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs) "
                                "values (4, '04', 'DEVOLUCAO DE COMPRA', '000', '000001') matching (id)"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs) "
                                "values (8, '08', 'OUTRAS SAIDAS', '000', '000001') matching (id)"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs) "
                                "values (9, '09', 'SIMPLES EMISSAO', '000', '000001') matching (id)"));
    }
    // Writes the header and the stock of the note on the screen; the error's text or "".
    QString Gravar(int& NotaId) {
        Sai().FSessao->StartTransaction();
        try {
            Sai().Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000123"));
            NotaId = Sai().InserirNota(Sai().Dados());
            Sai().BaixarEstoque(NotaId);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    double EstoqueNaTela() {
        return NaTransacaoDaTela(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' "
                                                "and setor_id = 1"))
            .toDouble();
    }
};

// What each kind and finality of note takes out of sector 1 (1 000 units).
TEST_F(TGravacaoSaiTest, TheWriteOffFollowsTheNoteKindFinalityAndCFOP) {
    const struct {
        int TipoNota;
        const char* Fin;
        std::initializer_list<std::tuple<double, const char*, double>> Linhas;  // quantity, CFOP, purchase unit
        double Estoque;
        const char* Erro;
    } casos[] = {
        // A return to the supplier counts in purchase units.
        {4, "1", {{2, "5202", 12}}, 976, ""},
        {8, "1", {{2, "5949", 12}, {3, "5949", 1}}, 995, ""},
        // A complementary note moves only the lines with a quantity.
        {8, "2", {{0, "5949", 1}, {3, "5949", 1}}, 997, ""},
        // A future delivery's billing moves nothing; its delivery does.
        {8, "1", {{5, "5922", 1}, {1, "5117", 1}}, 999, ""},
        // A simple emission moves nothing.
        {9, "1", {{7, "5949", 1}}, 1000, ""},
        {1, "1", {{1, "5102", 1}}, 1000, "Pedido não informado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.TipoNota);
        Campo("TIPO_NOTA_ID").SetAsInteger(c.TipoNota);
        Campo("FIN_NFE").SetAsString(QLatin1String(c.Fin));
        Campo("ACODCLIENTE").SetAsInteger(1);
        for (const auto& [qtde, cfop, unidade] : c.Linhas) ItemSai(qtde, Currency(10), QLatin1String(cfop), unidade);
        int id = 0;
        EXPECT_EQ(Gravar(id), QString::fromUtf8(c.Erro));
        EXPECT_DOUBLE_EQ(EstoqueNaTela(), c.Estoque);
        Sai().FSessao->Rollback();
        Sai().CancelarAlteracoes();
    }
}

// The lines stay in the note's order; their stock rows are written product
// by product, as every save writes them, the lines that move nothing included.
TEST_F(TGravacaoSaiTest, TheWriteOffWritesTheStockRowsInProductOrder) {
    OutroProduto(QStringLiteral("0000"));
    RastrearEstoque();
    Campo("TIPO_NOTA_ID").SetAsInteger(8);
    Campo("FIN_NFE").SetAsString(QStringLiteral("1"));
    Campo("ACODCLIENTE").SetAsInteger(1);
    ItemSai(2, Currency(10), QStringLiteral("5949"));
    ItemSai(3, Currency(10), QStringLiteral("5949"));
    Sai().Itens().Edit();
    Sai().Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0000"));
    Sai().Itens().Post();
    int id = 0;
    ASSERT_EQ(Gravar(id), QString());
    EXPECT_EQ(ProdutosEscritos(), QStringLiteral("0000 0001"));
    EXPECT_DOUBLE_EQ(EstoqueNaTela(), 998);
    QStringList linhas;
    for (Sai().Itens().First(); !Sai().Itens().Eof(); Sai().Itens().Next())
        linhas << Sai().Itens().FieldByName(QStringLiteral("acodproduto")).AsString();
    EXPECT_EQ(linhas.join(u' '), QStringLiteral("0001 0000"));
    Sai().FSessao->Rollback();
    Sai().CancelarAlteracoes();
}

// The row's fixed columns, and the issue date: the moment of the save,
// except that profile 31 keeps a back-dated day with the current time.
TEST_F(TGravacaoSaiTest, TheHeaderRowTakesTheSavesMomentUnlessProfile31BackDatesIt) {
    const TDateTime hoje = DateOf(Now());
    for (const int perfil : {0, 31}) {
        SCOPED_TRACE(perfil);
        Parametro(QStringLiteral("cod_cliente = :c"), {{QStringLiteral("c"), perfil}});
        Campo("TIPO_NOTA_ID").SetAsInteger(8);
        Campo("ACODCLIENTE").SetAsInteger(1);
        Campo("DVENDA").SetAsDateTime(hoje - 1);
        Campo("DENTSAID").SetAsDateTime(Now());
        ItemSai(1, Currency(10), QStringLiteral("5949"));
        int id = 0;
        ASSERT_EQ(Gravar(id), QString());
        const QString where = QStringLiteral(" from notas where id = %1").arg(id);
        EXPECT_EQ(NaTransacaoDaTela(QStringLiteral("select cast(dvenda as date)") + where),
                  FormatDateTime(QStringLiteral("dd/mm/yyyy"), perfil == 31 ? hoje - 1 : hoje));
        EXPECT_EQ(NaTransacaoDaTela(QStringLiteral("select coalesce(cast(dentsaid as varchar(30)), 'null')") + where),
                  QStringLiteral("null"));  // "Destacar Data Ent/Sai" unticked
        // Only the RMA's own notes name an RMA.
        EXPECT_EQ(NaTransacaoDaTela(QStringLiteral("select emitida || limpresso || coalesce(sub_serie, '-') || "
                                                   "coalesce(aobs_adicional, '-') || "
                                                   "coalesce(cast(rma_id as varchar(11)), '-')") + where),
                  QStringLiteral("TF---"));
        EXPECT_EQ(NaTransacaoDaTela(QStringLiteral("select char_length(md5)") + where), QStringLiteral("32"));
        EXPECT_EQ(NaTransacaoDaTela(QStringLiteral("select anomecliente") + where), QStringLiteral("MARIA DA SILVA"));
        Sai().FSessao->Rollback();
        Sai().CancelarAlteracoes();
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalSai_impl

namespace tst_fmCustomEmiNotaFiscalSai_impl {

// A marketplace sale needs its intermediary's CPF or CNPJ, and a valid one.
TEST_F(TSaiTest, AMarketplaceSaleNeedsAValidIntermediaryDocument) {
    const QString invalido = QString::fromUtf8("CPF/CNPJ do intermediador é inválido");
    const QString requerido = QString::fromUtf8(
        "CPF/CNPJ do intermediador é requerido quando o indicador de presença é operação em site ou plataforma de "
        "terceiros (intermediadores / marketplace)");
    const struct {
        const char* Indicador;
        const char* Documento;
        QString Erro;
    } casos[] = {
        {"0", "", {}},
        {"1", "11.222.333/0001-81", {}},
        {"1", "11.222.333/0001-82", invalido},
        {"1", "529.982.247-25", {}},
        {"1", "529.982.247-24", invalido},
        {"1", "123456789", {}},  // neither a CPF nor a CNPJ: not checked
        {"1", "", requerido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Indicador), QLatin1String(c.Documento)).toStdString());
        Campo("IND_INTERMED").SetAsString(QLatin1String(c.Indicador));
        Campo("CPF_CNPJ_INTERMED").SetAsString(QLatin1String(c.Documento));
        QString erro;
        try {
            Sai().ValidarIntermediador();
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.Erro);
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalSai_impl
