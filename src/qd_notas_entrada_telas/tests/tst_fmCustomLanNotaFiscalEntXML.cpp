// The supplier NF-e import of the inbound layer: a file read by the
// pre-entry (its supplier codes tied to our products) turned into a new note
// on screen; the tax situation by the issuer's regime, the titles under the
// invoice or lettered, the NCM differences, and the stops of an unknown
// supplier, carrier or purchase order.
#include "../../qd_pre_lancamento/tests/NFeFornecedorTeste.h"
#include "LancamentoEntTeste.h"

#include <DBClient.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tst_fmCustomLanNotaFiscalEntXML_impl {

using namespace NFeFornecedorTeste;

const QString Icms10 = QStringLiteral(
    "<ICMS10><orig>1</orig><CST>10</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS>"
    "<modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>14.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>0.72</vICMSST>"
    "</ICMS10>");
// The fixture note's access key with its check digit (the entry checks it).
const QString ChaveValida = QStringLiteral("35230511222333000181550010000004561876543214");
const QString IcmsSN102 = QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");

class TImportacaoXMLTest : public TLancamentoEntTeste {
protected:
    TImportacaoXMLTest() {
        // The file's carrier is registered as a supplier.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acgc, acodempresa, atipo) "
                                "values (8, 'TRANSPORTES RAPIDOS', '99888777000166', '1', 'J')"));
        Executar(QStringLiteral("update produtos set asituacaotrib = '060' where acodproduto = '0010'"));
        Executar(QStringLiteral("update produtos set asituacaotrib = '000' where acodproduto = '0020'"));
        Executar(QStringLiteral("update tabela_ncm set codigo_cst_pis_entrada = '50', codigo_cst_cofins_entrada = '50'"));
    }

    // Nota read as the pre-entry reads it, P-100 tied to 0010 and P-200 to 0020.
    void Ler(TNFe Nota, const QString& Trocar = {}, const QString& Por = {}) {
        Nota.ChaveAcesso = ChaveValida;
        TPreLanNFeEnt::TAcessoBanco banco;
        banco.CNPJEmpresa = [] { return CNPJEmpresa; };
        banco.ProdutoDoVinculo = [](const QString& Codigo) {
            return Codigo == QLatin1String("P-100")   ? QStringLiteral("0010")
                   : Codigo == QLatin1String("P-200") ? QStringLiteral("0020")
                                                      : QString();
        };
        QByteArray xml = Nota.Xml();
        if (!Trocar.isEmpty()) xml.replace(Trocar.toUtf8(), Por.toUtf8());
        PreLan.LerTextoXML(xml, banco);
    }
    bool Importar(int Pedido = 0, bool ManterNCM = false, bool Retido = false, const QString& Arquivo = {}) {
        return Ent().ImportarPreLancamento(
            {Pedido, Arquivo, ManterNCM, Retido, PreLan.cdsDados, PreLan.cdsItens, PreLan.cdsDuplicatas});
    }
    // Columns of the screen's current row of D, as "a|b".
    static QString Linha(TDataSet& D, std::initializer_list<const char*> Campos) {
        QStringList v;
        for (const char* c : Campos) v << D.FieldByName(QLatin1String(c)).AsString().trimmed();
        return v.join(u'|');
    }
    static QString Linhas(TDataSet& D, std::initializer_list<const char*> Campos) {
        QStringList linhas;
        for (D.First(); !D.Eof(); D.Next()) linhas << Linha(D, Campos);
        return linhas.join(u';');
    }

    TPreLanNFeEnt PreLan{nullptr, Sessao->Contexto()};
};

// A regular issuer's note: the header from the file's identification,
// totals, issuer, carrier and protocol, the item from its line, the three
// titles under invoice 456, and the file itself written out again.
TEST_F(TImportacaoXMLTest, ANoteIsBuiltOnScreenFromThePreEntry) {
    TNFe nota;
    nota.ChaveAcesso = ChaveValida;
    Ler(nota);
    const QString arquivo = Pasta.Arquivo(QStringLiteral("fornecedor.xml"));
    QdTeste::GravarArquivo(arquivo, nota.Xml());
    ASSERT_TRUE(Importar(0, false, false, arquivo));

    TDataSet& d = Ent().Dados();
    EXPECT_EQ(Linha(d, {"documento", "serie", "fin_nfe", "acodfornecedor", "transportador_id", "frete", "can_cancel",
                        "volumes", "volumes_esp", "nnumero", "acgc", "acgf", "chave_acesso", "num_protocolo",
                        "ambiente", "aobservacao", "is_venda", "cfop"}),
              QStringLiteral("456|001|1|7|8|0|F|12|CAIXA|0|11222333000181|111222333444|") + ChaveValida +
                  QStringLiteral("|135230000012345|2|PEDIDO 4567|F|"));
    EXPECT_EQ(Ent().edtNumNota->text(), QStringLiteral("000000456"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("dvenda")).AsDateTime().Value(), double(EncodeDate(2023, 5, 4)));
    EXPECT_EQ(Linha(d, {"ntotal", "vr_nf_xml", "valor_contabil", "base_icms_normal", "vr_icms_normal", "npeso_bruto",
                        "npeso_liq"}),
              QStringLiteral("10|10|10|10|1,8|1,5|1,2"));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("nfe_xml")).AsString().contains(QStringLiteral("<nfeProc")));

    ASSERT_EQ(Ent().Itens().RecordCount(), 1);
    EXPECT_EQ(Linhas(Ent().Itens(), {"item_id", "acodproduto", "cod_ncm", "nqtde", "npreco", "nsubtotal", "cst",
                                     "cst_a_nf", "cst_b_nf", "npercicms", "vr_base_icms", "vr_icms", "vr_base_pis",
                                     "vr_base_cofins"}),
              QStringLiteral("1|0010|73181500|2|5|10|000|0|00|18|10|1,8|10|10"));
    EXPECT_EQ(Linhas(Ent().Titulos(), {"documento", "desdobramento", "data_vencto", "valor_nominal"}),
              QStringLiteral("456|001|04/06/2023|3,34;456|002|04/07/2023|3,33;456|003|04/08/2023|3,33"));
    EXPECT_TRUE(Ent().memInfo->toPlainText().isEmpty());
}

// The item's situation follows the issuer's regime: a Simples Nacional
// issuer's CSOSN with the registry's situation of the product, a regular
// issuer's CST, or 60 when its ST was already withheld.
TEST_F(TImportacaoXMLTest, TheItemSituationFollowsTheIssuerRegime) {
    const struct {
        const char* Caso;
        const char* CRT;
        QString Icms;
        bool Retido;
        const char* Situacao;  // cst_a_nf|cst_b_nf|cst
    } casos[] = {
        {"Simples, CSOSN 102, produto 060", "1", IcmsSN102, false, "0|102|060"},
        {"regular, CST 10 retido", "3", Icms10, true, "1|10|160"},
        {"regular, CST 10 sem retencao", "3", Icms10, false, "1|10|110"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        TNFe nota;
        nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("PARAFUSO 8MM"), QStringLiteral("2"),
                         QStringLiteral("5.00"), c.Icms)};
        Ler(nota, QStringLiteral("<CRT>3</CRT>"), QStringLiteral("<CRT>%1</CRT>").arg(QLatin1String(c.CRT)));
        ASSERT_TRUE(Importar(0, false, c.Retido));
        EXPECT_EQ(Linha(Ent().Itens(), {"cst_a_nf", "cst_b_nf", "cst"}), QLatin1String(c.Situacao));
    }
}

// The ST values of a CST 10 line come with it.
TEST_F(TImportacaoXMLTest, StValuesComeWithTheirLine) {
    TNFe nota;
    nota.Dets = {Det(1, QStringLiteral("P-200"), QStringLiteral("ARRUELA"), QStringLiteral("2"), QStringLiteral("5.00"),
                     Icms10)};
    Ler(nota);
    ASSERT_TRUE(Importar());
    EXPECT_EQ(Linha(Ent().Itens(), {"mva", "vr_base_icms_st", "vr_icms_st", "perc_icms_st"}),
              QStringLiteral("40|14|0,72|18"));
}

// The note's total is compared with the file's vNF, which holds the ST: a
// file whose total is goods plus ST asks nothing; one whose total the user
// changed asks before the save.
TEST_F(TImportacaoXMLTest, TheFileTotalIsComparedWithTheNoteTotal) {
    const struct {
        const char* Caso;
        const char* vNF;
        bool Pergunta;
    } casos[] = {
        {"mercadorias 10,00 + ST 0,72", "10.72", false},
        {"total do arquivo diferente da nota", "10.90", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        TNFe nota;
        nota.Dets = {Det(1, QStringLiteral("P-200"), QStringLiteral("ARRUELA"), QStringLiteral("2"),
                         QStringLiteral("5.00"), Icms10)};
        Ler(nota, QStringLiteral("<vNF>10.00</vNF>"), QStringLiteral("<vNF>%1</vNF>").arg(QLatin1String(c.vNF)));
        ASSERT_TRUE(Importar());
        ASSERT_EQ(Ent().Dados().FieldByName(QStringLiteral("valor_contabil")).AsString(), QStringLiteral("10,72"));
        Mensagens.clear();
        Respostas = {IDNO};
        const QString erro = ErroDe([&] { Ent().ConferirTotalDoArquivo(); });
        const bool perguntou = Mensagens.join(u'\n').contains(QString::fromUtf8("sofreu alteração"));
        EXPECT_EQ(perguntou, c.Pergunta) << Mensagens.join(u'\n').toStdString();
        EXPECT_EQ(erro, c.Pergunta ? QString::fromUtf8("Operação cancelada pelo usuário") : QStringLiteral("<nada>"));
    }
}

// The titles: instalments of up to three characters kept under the
// invoice; longer ones (no invoice) lettered by their place, a title with
// neither number skipped but counted.
TEST_F(TImportacaoXMLTest, TitlesAreKeptUnderTheirInvoiceOrLettered) {
    const struct {
        const char* Caso;
        QList<QStringList> Titulos;  // nFat, nDup
        const char* Esperado;
    } casos[] = {
        {"fatura 123", {{"123", "001"}, {"123", "002"}}, "123|001;123|002"},
        {"sem fatura", {{"", "12345"}, {"", "12346"}}, "12345|A;12346|B"},
        {"um em branco", {{"", "12345"}, {"", ""}, {"", "12347"}}, "12345|A;12347|C"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        Ler(TNFe());
        TClientDataSet& dup = PreLan.cdsDuplicatas;
        dup.EmptyDataSet();
        for (const QStringList& t : c.Titulos) {
            dup.Append();
            dup.FieldByName(QStringLiteral("nFat")).SetAsString(t[0]);
            dup.FieldByName(QStringLiteral("nDup")).SetAsString(t[1]);
            dup.FieldByName(QStringLiteral("dVenc")).SetAsString(QStringLiteral("10/01/2027"));
            dup.FieldByName(QStringLiteral("vDup")).SetAsString(QStringLiteral("5,00"));
            dup.Post();
        }
        ASSERT_TRUE(Importar());
        EXPECT_EQ(Linhas(Ent().Titulos(), {"documento", "desdobramento"}), QLatin1String(c.Esperado));
    }
}

// A line whose NCM differs from the registry's is listed on the information
// page, one block per line and the count in three digits; with "keep the
// NCM" the item keeps the registry's.
TEST_F(TImportacaoXMLTest, NcmDifferencesAreListedAndTheRegistryCanWin) {
    for (bool manter : {false, true}) {
        SCOPED_TRACE(manter);
        Reabrir();
        Ler(TNFe(), QStringLiteral("<NCM>73181500</NCM>"), QStringLiteral("<NCM>84671900</NCM>"));
        ASSERT_TRUE(Importar(0, manter));
        EXPECT_EQ(Ent().Itens().FieldByName(QStringLiteral("cod_ncm")).AsString(),
                  manter ? QStringLiteral("73181500") : QStringLiteral("84671900"));
        const QStringList info = Ent().memInfo->toPlainText().split(u'\n');
        ASSERT_EQ(info.size(), 9);
        EXPECT_EQ(info[0], QString::fromUtf8("Atenção! O NCM do produto no XML está diferente do cadastrado no sistema."));
        EXPECT_TRUE(info[1].startsWith(QStringLiteral("Código: 0010 Referência: ")));
        EXPECT_EQ(info[3], QStringLiteral("   NCM: 84671900 CST: PIS 01 COFINS 01"));
        EXPECT_EQ(info[5], QStringLiteral("   NCM: 73181500 CST: PIS 50 COFINS 50"));
        EXPECT_EQ(info[6], QString(73, u'-'));
        EXPECT_EQ(info[8], QStringLiteral("Qtde de Registros: 001"));
        EXPECT_EQ(Ent().PageControl1->currentWidget(), Ent().tsInfo);
    }
}

// Company 2's product 0010, written first, has another NCM: the registry
// that wins is company 1's own product.
TEST_F(TImportacaoXMLTest, TheRegistryThatWinsIsTheCompanysOwnProduct) {
    Executar(QStringLiteral("update produtos set acodempresa = '2', class_fiscal = '84671900' where acodproduto = "
                            "'0010'"));
    Executar(QStringLiteral("update produtos_estoque set acodempresa = '2' where acodproduto = '0010'"));
    NovoProduto(QStringLiteral("0010"), {{QStringLiteral("aunidade"), QStringLiteral("UN")},
                                         {QStringLiteral("class_fiscal"), QStringLiteral("73181500")},
                                         {QStringLiteral("asituacaotrib"), QStringLiteral("060")}});
    Reabrir();
    Ler(TNFe());
    ASSERT_TRUE(Importar(0, true));
    EXPECT_EQ(Ent().Itens().FieldByName(QStringLiteral("cod_ncm")).AsString(), QStringLiteral("73181500"));
}

// An issuer or a carrier we do not have stops the import with its box; no
// transport ("9") leaves the carrier out whatever the file names.
TEST_F(TImportacaoXMLTest, UnknownSupplierOrCarrierStopsTheImport) {
    const struct {
        const char* Caso;
        QString Trocar, Por;
        bool Importa;
        const char* Mensagem;
    } casos[] = {
        {"fornecedor", CNPJEmitente, QStringLiteral("55666777000188"), false,
         "Localizar Transportador|Fornecedor não localizado. CNPJ: 55666777000188"},
        {"transportador", QStringLiteral("99888777000166"), QStringLiteral("11111111000191"), false,
         "Localizar Transportador|Transportador não localizado. CNPJ: 11111111000191"},
        {"sem transporte", QStringLiteral("<modFrete>0</modFrete><transporta><CNPJ>99888777000166"),
         QStringLiteral("<modFrete>9</modFrete><transporta><CNPJ>11111111000191"), true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        Mensagens.clear();
        Ler(TNFe(), c.Trocar, c.Por);
        EXPECT_EQ(Importar(), c.Importa);
        EXPECT_EQ(Mensagens.join(u'\n'), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Ent().Itens().RecordCount(), c.Importa ? 1 : 0);
        if (c.Importa) {
            EXPECT_TRUE(Ent().Dados().FieldByName(QStringLiteral("transportador_id")).IsNull());
        }
    }
}

TEST_F(TImportacaoXMLTest, AnUnknownPurchaseOrderIsRefused) {
    // Company 2's order 999 is no order of company 1's.
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                            "formapgto, tipo_frete, dataemissao) values (9, 999, 'C', 'P', 'A', 7, '2', '01', '1', "
                            "'2026-12-01')"));
    Ler(TNFe());
    EXPECT_EQ(TBancoProdutos::Erro<uAppCore::ERecNotFoundError>([&] { Importar(999); }),
              QString::fromUtf8("Pedido de compra No.: 00000000999 não encontrado. Verifique e tente novamente"));
    EXPECT_EQ(Ent().Itens().RecordCount(), 0);
}

// A dialog cancelled leaves the note as it was and the screen out of its
// bulk mode: the automatic calculation back as it was.
TEST_F(TImportacaoXMLTest, ACancelledDialogChangesNothing) {
    Cabecalho();
    Item(QStringLiteral("0020"), 1, Currency(5));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Dialogo) {
        EXPECT_EQ(QString::fromLatin1(Dialogo.metaObject()->className()), QStringLiteral("TfrmDlgPreLanNFeEnt"));
        return int(mrCancel);
    });
    Ent().btnImportarXMLClick();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Ent().Itens().RecordCount(), 1);
    EXPECT_TRUE(Ent().CalculoAutomatico());
    EXPECT_FALSE(Ent().ImportandoItens);
}

TEST(TfrmCustomLanNotaFiscalEnt, ValorXMLReadsTheDialogNumbers) {
    const struct {
        QVariant Valor;
        double Esperado;
    } casos[] = {{QVariant(), 0}, {QStringLiteral(""), 0}, {QStringLiteral("   "), 0}, {QStringLiteral("1234,56"), 1234.56}};
    for (const auto& c : casos) {
        SCOPED_TRACE(VarToStr(c.Valor).toStdString());
        EXPECT_DOUBLE_EQ(TfrmCustomLanNotaFiscalEnt::ValorXML(c.Valor), c.Esperado);
    }
}

}  // namespace tst_fmCustomLanNotaFiscalEntXML_impl
