// The EFD ICMS/IPI file on a small database of its own: which documents
// become which records, the ICMS settlement, the file's structure checked
// against the layout, and a run that fails leaving neither file nor rows.
#include "../../qd_negocio/tests/BancoNegocio.h"
#include "VerificadorSPED.h"

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uApuracaoImpostos.h>
#include <uGeradorSPED.h>
#include <uLinhaSPED.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace tst_uGeradorSPED_impl {

class TGeradorSPEDTest : public TBancoNegocio {
protected:
    TGeradorSPEDTest() {
        Executar(QStringLiteral(
            "insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, acgf, auf, acep, aendereco, nnumero, "
            "abairro, afone, cod_municipio, perfil_sped, cod_receita_sped) values ('1', 'LOJA MODELO | LTDA', "
            "'LOJA MODELO', '11222333000181', '110042490114', 'SP', '01310100', 'AV PAULISTA', 1000, "
            "'BELA VISTA', '(11) 3333-4444', 3550308, 'A', '046-2')"));
        Executar(QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome, cpf, crc, cep, endereco, "
                                "numero, bairro, fone, email, cod_municipio) values (1, 1, '1', 'ANA CONTADORA', "
                                "'12345678909', 'SP123456', '01310100', 'RUA A', 45, 'CENTRO', '1133334444', "
                                "'ana@exemplo.com.br', '3550308')"));
        Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'Unidade')"));
        Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (2, 'CX', 'Caixa')"));
        for (const char* p : {"0001", "0002"})
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                    "tipoproduto, linativo, class_fiscal, nicmsvenda) values ('1', :p, "
                                    "'PRODUTO ' || :p, 'UN', '1', 'F', '84713012', 18)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf, cod_pais, "
                                "cod_municipio, aendereco, abairro) values (5, '1', 'JOSE DA SILVA', 'F', "
                                "'52998224725', '1058', '3550308', 'RUA B', 'CENTRO')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipo, acgc, acgf, cod_pais, "
                                "cod_municipio, aendereco, abairro) values (7, 'DISTRIBUIDORA SUL', 'J', "
                                "'04.252.011/0001-10', '110.042.490.114', '1058', '3550308', 'RUA C', 'BRAS')"));
        Parametros.SetString(QStringLiteral("sped.arquivo.pasta"), Pasta.Caminho());
        Parametros.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
        for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                              "sped.documentos.cte"})
            Parametros.SetBoolean(QLatin1String(k), true);
    }

    void Nota(int Id, const char* Tipo, const char* Modelo, const char* Status, int Documento,
              const char* Emitida = "T", double Total = 0) {
        Executar(QStringLiteral(
                     "insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, astatus, emitida, "
                     "dvenda, dentsaid, acodcliente, acodfornecedor, cfop, valor_contabil, ntotal, chave_acesso) "
                     "values (:i, '1', :t, 'N', :m, '1', :d, :s, :e, '2026-12-10 10:00', '2026-12-11', :cli, :forn, "
                     ":cfop, :v, :v, :k)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)},
                  {QStringLiteral("d"), Documento},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("e"), QString::fromLatin1(Emitida)},
                  {QStringLiteral("cli"), *Tipo == 'S' ? QVariant(5) : QVariant()},
                  {QStringLiteral("forn"), *Tipo == 'E' ? QVariant(7) : QVariant()},
                  {QStringLiteral("cfop"), *Tipo == 'S' ? QStringLiteral("5102") : QStringLiteral("1102")},
                  {QStringLiteral("v"), Total},
                  {QStringLiteral("k"), QStringLiteral("3526121122233300018155001000000") +
                                            QString::number(Documento).rightJustified(13, u'0')}});
    }
    void Item(int Nota, int Item, const char* Produto, double Qtde, double Preco, const char* CST, const char* CFOP,
              double Aliquota, const char* Status = "E") {
        const double valor = Qtde * Preco;
        Executar(QStringLiteral(
                     "insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa, aunidade, nqtde, "
                     "npreco, nsubtotal, nvalorliquido, vr_liq, cst, cfop, vr_base_icms, npercicms, vr_icms, astatus, "
                     "tributacao) values (:n * 100 + :it, :n, :it, :p, '1', 'UN', :q, :pr, :v, :v, :v, :cst, :cfop, "
                     ":v, :a, :icms, :s, 'T')"),
                 {{QStringLiteral("n"), Nota},
                  {QStringLiteral("it"), Item},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("pr"), Preco},
                  {QStringLiteral("v"), valor},
                  {QStringLiteral("cst"), QString::fromLatin1(CST)},
                  {QStringLiteral("cfop"), QString::fromLatin1(CFOP)},
                  {QStringLiteral("a"), Aliquota},
                  {QStringLiteral("icms"), valor * Aliquota / 100},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }

    // The run for December 2026; the lines of the file it wrote, checked.
    QStringList Gerar(TDateTime Inicio = EncodeDate(2026, 12, 1), TDateTime Fim = EncodeDate(2026, 12, 31)) {
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        g->SetOnMensagem([this](const QString& m) {
            Mensagens << m;
            if (AoNotificar)
                AoNotificar(m);
        });
        g->Gerar(Inicio, Fim, Parametros, NomeArquivo);
        const QByteArray b = QdTeste::LerArquivo(NomeArquivo);
        Guardar(b);
        QStringList linhas = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
        EXPECT_EQ(linhas.takeLast(), QString()) << "the file ends with CR LF";
        EXPECT_EQ(linhas, g->Linhas());
        const QStringList faltas = VerificadorSPED::Verificar(linhas);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString() << "\n" << linhas.join(u'\n').toStdString();
        return linhas;
    }
    // With QD_SPED_SAIDA naming a folder, each file a case writes is kept
    // there too, so that two builds' files can be compared byte for byte
    // (scripts/sped-demo.sh).
    void Guardar(const QByteArray& Bytes) {
        const QString saida = qEnvironmentVariable("QD_SPED_SAIDA");
        if (saida.isEmpty()) return;
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString nome = QStringLiteral("%1.%2-%3.txt")
                                 .arg(QString::fromLatin1(t->test_suite_name()), QString::fromLatin1(t->name()))
                                 .arg(++FGuardados)
                                 .replace(u'/', u'_');
        ASSERT_TRUE(QDir().mkpath(saida));
        QdTeste::GravarArquivo(QDir(saida).filePath(nome), Bytes);
    }
    int FGuardados = 0;
    static QStringList Registros(const QStringList& Linhas, const QString& Reg) {
        QStringList r;
        for (const QString& l : Linhas)
            if (l.startsWith(QLatin1Char('|') + Reg + QLatin1Char('|')))
                r << l;
        return r;
    }
    int LinhasDeTrabalho() {
        // Rows any transaction of this connection would see now.
        auto s = Connection->NovaSessao();
        s->StartTransaction();
        auto q = s->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select (select count(*) from tbl_tmp_sped_notas) + (select count(*) from tbl_tmp_sped_notas_items) + "
            "(select count(*) from tbl_tmp_sped_participantes) + (select count(*) from tbl_tmp_sped_produtos) + "
            "(select count(*) from tbl_tmp_sped_unidades) n from rdb$database"));
        q->Open();
        const int n = q->FieldByName(QStringLiteral("n")).AsInteger();
        s->Commit();
        return n;
    }

    QdTeste::TPastaTemporaria Pasta;
    TBundle Parametros;
    QString NomeArquivo;
    QStringList Mensagens;
    std::function<void(const QString&)> AoNotificar;
};

// Each kind of document goes to its records, and only to them.
struct TCasoRegistros {
    const char* Nome;
    std::function<void(TGeradorSPEDTest&)> Montar;
    QStringList Esperadas;   // whole lines the file must hold
    QStringList Ausentes;    // records the file must not hold
};

class TRegistrosTest : public TGeradorSPEDTest, public ::testing::WithParamInterface<int> {
public:
    using TGeradorSPEDTest::Executar;
    using TGeradorSPEDTest::Item;
    using TGeradorSPEDTest::Nota;
    using TGeradorSPEDTest::Parametros;
};

const QList<TCasoRegistros>& Casos() {
    static const QList<TCasoRegistros> casos = {
        {"NotaDeFornecedorComDoisGrupos",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(10, "E", "55", "E", 501, "F", 300);
             static_cast<TRegistrosTest&>(t).Item(10, 1, "0001", 3, 3.335, "000", "1102", 18);
             static_cast<TRegistrosTest&>(t).Item(10, 2, "0002", 2, 100, "020", "1403", 12);
         },
         {QStringLiteral("|C100|0|1|27|55|00|1|501|35261211222333000181550010000000000000000501|10122026|"
                         "11122026|210,01|0|0,00|0,00|300,00|9|0,00|0,00|0,00|210,01|25,80|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|"),
          QStringLiteral("|C170|1|0001||3,00000|UN|10,01|0,00|0|000|1102||10,01|18,00|1,80|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C170|2|0002||2,00000|UN|200,00|0,00|0|020|1403||200,00|12,00|24,00|0,00|0,00|0,00||||"
                         "0,00|0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C190|000|1102|18,00|10,01|10,01|1,80|0,00|0,00|0,00|0,00||"),
          QStringLiteral("|C190|020|1403|12,00|200,00|200,00|24,00|0,00|0,00|0,00|0,00||"),
          QStringLiteral("|0150|27|DISTRIBUIDORA SUL|01058|04252011000110||110042490114|3550308||RUA C|||BRAS|"),
          QStringLiteral("|0190|UN|UNIDADE|"),
          QStringLiteral("|E110|0,00|0,00|0,00|0,00|25,80|0,00|0,00|0,00|0,00|0,00|0,00|0,00|25,80|0,00|")},
         {}},
        // C170 shows each line to the cent and C190 adds those same amounts:
        // two lines of 10,005 are 20,02, and a discount leaves VL_ITEM whole.
        {"ValoresDeUmaSoFonte",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(13, "E", "55", "E", 504, "F", 19.02);
             x.Item(13, 1, "0001", 3, 3.335, "000", "1102", 18);
             x.Item(13, 2, "0002", 3, 3.335, "000", "1102", 18);
             x.Executar(QStringLiteral(
                 "update notas_items set nvalordesc = 1, nvalorliquido = nvalorliquido - 1 where id = 1302"));
         },
         {QStringLiteral("|C100|0|1|27|55|00|1|504|35261211222333000181550010000000000000000504|10122026|"
                         "11122026|19,02|0|0,00|0,00|19,02|9|0,00|0,00|0,00|20,02|3,60|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|"),
          QStringLiteral("|C170|1|0001||3,00000|UN|10,01|0,00|0|000|1102||10,01|18,00|1,80|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C170|2|0002||3,00000|UN|10,01|1,00|0|000|1102||10,01|18,00|1,80|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C190|000|1102|18,00|19,02|20,02|3,60|0,00|0,00|0,00|0,00||")},
         {}},
        // A line typed with its net value only where consumer documents
        // keep it still counts in C170, C190 and VL_DOC.
        {"LinhaComValorLiquidoSoDoConsumidor",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(18, "E", "55", "E", 509, "F", 40);
             x.Item(18, 1, "0001", 2, 20, "000", "1102", 18);
             x.Executar(QStringLiteral("update notas_items set nvalorliquido = null where nota_id = 18"));
         },
         {QStringLiteral("|C100|0|1|27|55|00|1|509|35261211222333000181550010000000000000000509|10122026|"
                         "11122026|40,00|0|0,00|0,00|40,00|9|0,00|0,00|0,00|40,00|7,20|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|"),
          QStringLiteral("|C170|1|0001||2,00000|UN|40,00|0,00|0|000|1102||40,00|18,00|7,20|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C190|000|1102|18,00|40,00|40,00|7,20|0,00|0,00|0,00|0,00||")},
         {}},
        // A CFOP typed with its dot is the same operation, never cut to "1.10".
        {"CFOPDigitadoComPonto",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(22, "E", "55", "E", 513, "F", 30);
             x.Item(22, 1, "0001", 1, 30, "000", "1.102", 18);
         },
         {QStringLiteral("|C170|1|0001||1,00000|UN|30,00|0,00|0|000|1102||30,00|18,00|5,40|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C190|000|1102|18,00|30,00|30,00|5,40|0,00|0,00|0,00|0,00||")},
         {}},
        // The issuer by the note's type and series: an exit not marked as
        // issued is still the company's own, without items; an entry the
        // company issued too; a fisco's series is a third party's.
        {"SaidaNaoMarcadaComoEmitidaEPropria",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(14, "S", "55", "E", 505, "F", 50);
             static_cast<TRegistrosTest&>(t).Item(14, 1, "0001", 1, 50, "000", "5102", 18);
         },
         {QStringLiteral("|C100|1|0|15|55|00|1|505|35261211222333000181550010000000000000000505|10122026|11122026|"
                         "50,00|0|0,00|0,00|50,00|9|0,00|0,00|0,00|50,00|9,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")},
         {QStringLiteral("C170")}},
        {"EntradaEmitidaPelaEmpresaEPropria",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(15, "E", "55", "E", 506, "T", 50);
             static_cast<TRegistrosTest&>(t).Item(15, 1, "0001", 1, 50, "000", "1202", 18);
         },
         {QStringLiteral("|C100|0|0|27|55|00|1|506|35261211222333000181550010000000000000000506|10122026|11122026|"
                         "50,00|0|0,00|0,00|50,00|9|0,00|0,00|0,00|50,00|9,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")},
         {QStringLiteral("C170")}},
        // The company's denied note keeps its key; a voided block is one
        // line per number, without a key; a supplier's denied note is not told.
        {"DenegadaEInutilizadas",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(16, "S", "55", "D", 507, "T", 70);
             x.Item(16, 1, "0001", 1, 70, "000", "5102", 18);
             x.Nota(17, "E", "55", "D", 508, "F", 70);
             x.Item(17, 1, "0001", 1, 70, "000", "1102", 18);
             x.Executar(QStringLiteral("insert into nfe_inutilizadas (id, acodempresa, doc_ini, doc_fin, serie, "
                                       "modelo, dh_inut) values (1, '1', '000000510', '000000511', '1', '55', "
                                       "'2026-12-15 09:00')"));
             x.Executar(QStringLiteral("insert into nfe_inutilizadas (id, acodempresa, doc_ini, doc_fin, serie, "
                                       "modelo, dh_inut) values (2, '2', '000000600', '000000600', '1', '55', "
                                       "'2026-12-15 09:00')"));
         },
         {QStringLiteral("|C100|1|0||55|04|1|507|35261211222333000181550010000000000000000507|||||||||||||||||||||"),
          QStringLiteral("|C100|1|0||55|05|1|510||||||||||||||||||||||"),
          QStringLiteral("|C100|1|0||55|05|1|511||||||||||||||||||||||"),
          QStringLiteral("|C001|0|")},
         {QStringLiteral("C190"), QStringLiteral("C170"), QStringLiteral("0150")}},
        // A complementary NF-e is told whole, its lines' tax in E110: the
        // company's own (06), and a supplier's booked out of its period (07)
        // with its items.
        {"ComplementarPropria",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(19, "S", "55", "E", 510, "T", 10);
             x.Item(19, 1, "0001", 1, 10, "000", "5102", 18);
             x.Executar(QStringLiteral("update notas set fin_nfe = '2' where id = 19"));
         },
         {QStringLiteral("|C100|1|0|15|55|06|1|510|35261211222333000181550010000000000000000510|10122026|11122026|"
                         "10,00|0|0,00|0,00|10,00|9|0,00|0,00|0,00|10,00|1,80|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
          QStringLiteral("|C190|000|5102|18,00|10,00|10,00|1,80|0,00|0,00|0,00|0,00||"),
          QStringLiteral("|E110|1,80|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|1,80|0,00|1,80|0,00|0,00|")},
         {QStringLiteral("C170")}},
        {"ComplementarExtemporaneaDeFornecedor",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(20, "E", "55", "T", 511, "F", 20);
             x.Item(20, 1, "0001", 1, 20, "000", "1102", 18);
             x.Executar(QStringLiteral("update notas set fin_nfe = '2' where id = 20"));
         },
         {QStringLiteral("|C100|0|1|27|55|07|1|511|35261211222333000181550010000000000000000511|10122026|11122026|"
                         "20,00|0|0,00|0,00|20,00|9|0,00|0,00|0,00|20,00|3,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
          QStringLiteral("|C170|1|0001||1,00000|UN|20,00|0,00|0|000|1102||20,00|18,00|3,60|0,00|0,00|0,00||||0,00|"
                         "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
          QStringLiteral("|C190|000|1102|18,00|20,00|20,00|3,60|0,00|0,00|0,00|0,00||"),
          QStringLiteral("|E110|0,00|0,00|0,00|0,00|3,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3,60|0,00|")},
         {}},
        // A supplier's note cancelled at SEFAZ never entered the company's
        // books: no line, and the block has nothing to tell.
        {"CanceladaDeFornecedorNaoEInformada",
         [](TGeradorSPEDTest& t) {
             auto& x = static_cast<TRegistrosTest&>(t);
             x.Nota(21, "E", "55", "C", 512, "F", 50);
             x.Item(21, 1, "0001", 1, 50, "000", "1102", 18);
         },
         {QStringLiteral("|C001|1|")},
         {QStringLiteral("C100"), QStringLiteral("C190"), QStringLiteral("0150")}},
        {"NotaCanceladaSemItens",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(11, "S", "55", "C", 502, "T", 80);
             static_cast<TRegistrosTest&>(t).Item(11, 1, "0001", 1, 80, "000", "5102", 18);
             // Its FCP of the destination state goes with it: a cancelled note has no children.
             static_cast<TRegistrosTest&>(t).Executar(
                 QStringLiteral("update notas set vr_fcp_uf_dest = 1.6, vr_icms_uf_dest = 3.2 where id = 11"));
         },
         {QStringLiteral("|C100|1|0||55|02|1|502|35261211222333000181550010000000000000000502|||||||||||||||||||||")},
         {QStringLiteral("C101"), QStringLiteral("C170"), QStringLiteral("C190"), QStringLiteral("0150")}},
        {"NFCe",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(12, "S", "65", "E", 503, "T", 50);
             static_cast<TRegistrosTest&>(t).Item(12, 1, "0001", 1, 50, "000", "5102", 18);
         },
         {QStringLiteral("|C100|1|0||65|00|1|503|35261211222333000181550010000000000000000503|10122026|11122026|"
                         "50,00|0|0,00|0,00|50,00|9|0,00|0,00|0,00|50,00|9,00||||||||"),
          QStringLiteral("|C190|000|5102|18,00|50,00|50,00|9,00|0,00|0,00|0,00|0,00||"),
          QStringLiteral("|E116|000|9,00|31122026|046-2|||||122026|")},
         {QStringLiteral("C170")}},
        {"CFe",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Nota(13, "S", "59", "E", 504, "T", 30);
             static_cast<TRegistrosTest&>(t).Executar(
                 QStringLiteral("update notas set numero_serie_ecf = '900003877' where id = 13"));
             static_cast<TRegistrosTest&>(t).Item(13, 1, "0001", 3, 10, "000", "5102", 18);
         },
         {QStringLiteral("|C800|59|00|504|10122026|30,00|0,00|0,00||900003877|"
                         "35261211222333000181550010000000000000000504|0,00|30,00|0,00|0,00|0,00|0,00|"),
          QStringLiteral("|C850|000|5102|18,00|30,00|30,00|5,40||"),
          // The receipt's ICMS is a debit of the period, and 9900 counts its records.
          QStringLiteral("|E110|5,40|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,40|0,00|5,40|0,00|0,00|"),
          QStringLiteral("|9900|C800|1|"), QStringLiteral("|9900|C850|1|")},
         {QStringLiteral("C100")}},
        // A line charged before by substitution carries no ICMS of its own,
        // whatever it was typed with: its analytic record and E110 take none,
        // as the ICMS register does.
        {"CFeComSubstituicaoTributaria",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Nota(13, "S", "59", "E", 504, "T", 50);
             r.Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877' where id = 13"));
             r.Item(13, 1, "0001", 3, 10, "000", "5102", 18);
             r.Item(13, 2, "0002", 2, 10, "060", "5405", 18);
         },
         {QStringLiteral("|C850|000|5102|18,00|30,00|30,00|5,40||"),
          QStringLiteral("|C850|060|5405|18,00|20,00|20,00|0,00||"),
          QStringLiteral("|E110|5,40|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,40|0,00|5,40|0,00|0,00|")},
         {QStringLiteral("C100")}},
        {"ReducaoZComSubstituicaoTributaria",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Executar(QStringLiteral("insert into ecf (id, modelo, num_serie, num_seq) values (1, 'MP-4000', "
                                       "'BE0001', 3)"));
             r.Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                                       "cont_reinicio_op, vr_venda_bruta_dia, vr_gt) values (1, 1, '2026-12-10', 55, 12, "
                                       "1, 30, 5030)"));
             r.Nota(14, "S", "37", "E", 901, "T", 30);
             r.Executar(QStringLiteral("update notas set rz_id = 1 where id = 14"));
             r.Item(14, 1, "0002", 2, 10, "000", "5102", 18);
             r.Item(14, 2, "0002", 1, 10, "060", "5405", 18);
         },
         {QStringLiteral("|C490|000|5102|18,00|20,00|20,00|3,60||"),
          QStringLiteral("|C490|060|5405|18,00|10,00|10,00|0,00||"),
          QStringLiteral("|E110|3,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3,60|0,00|3,60|0,00|0,00|")},
         {QStringLiteral("C100")}},
        {"ReducaoZ",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Executar(QStringLiteral("insert into ecf (id, modelo, num_serie, num_seq) values (1, 'MP-4000', "
                                       "'BE0001', 3)"));
             r.Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                                       "cont_reinicio_op, vr_venda_bruta_dia, vr_gt) values (1, 1, '2026-12-10', 55, 12, "
                                       "1, 20, 5020)"));
             r.Nota(14, "S", "37", "E", 901, "T", 20);
             r.Executar(QStringLiteral("update notas set rz_id = 1 where id = 14"));
             r.Item(14, 1, "0002", 2, 10, "000", "5102", 18);
         },
         {QStringLiteral("|C400|2D|MP-4000|BE0001|003|"),
          QStringLiteral("|C405|10122026|001|000012|000055|5020,00|20,00|"),
          QStringLiteral("|C460|2D|00|000901|10122026|20,00|0,00|0,00|||"),
          QStringLiteral("|C470|0002|2,000|0,000|UN|20,00|000|5102|18,00|0,00|0,00|"),
          QStringLiteral("|C490|000|5102|18,00|20,00|20,00|3,60||"),
          QStringLiteral("|E110|3,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3,60|0,00|3,60|0,00|0,00|"),
          QStringLiteral("|9900|C400|1|"), QStringLiteral("|9900|C405|1|"), QStringLiteral("|9900|C460|1|"),
          QStringLiteral("|9900|C470|1|"), QStringLiteral("|9900|C490|1|")},
         {QStringLiteral("C100")}},
        // Coupons saved without lines: the reduction's sales totalisers give
        // C490 (taxed at their rate, substitution), never its cancellations.
        {"ReducaoZSemItensPelosTotalizadores",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Executar(QStringLiteral("insert into ecf (id, modelo, num_serie, num_seq) values (1, 'MP-4000', "
                                       "'BE0001', 3)"));
             r.Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                                       "cont_reinicio_op, vr_venda_bruta_dia, vr_gt) values (1, 1, '2026-12-10', 55, 12, "
                                       "1, 129.95, 5129.95)"));
             for (const char* d : {"insert into ecf_rz_det values (1, '01T1800', 124.95)",
                                   "insert into ecf_rz_det values (1, 'F1', 5)",
                                   "insert into ecf_rz_det values (1, 'Can-T', 9.89)"})
                 r.Executar(QLatin1String(d));
             r.Nota(14, "S", "37", "E", 901, "T", 129.95);
             r.Executar(QStringLiteral("update notas set rz_id = 1 where id = 14"));
         },
         {QStringLiteral("|C490|000|5102|18,00|124,95|124,95|22,49||"),
          QStringLiteral("|C490|060|5405|0,00|5,00|0,00|0,00||"),
          QStringLiteral("|E110|22,49|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|22,49|0,00|22,49|0,00|0,00|"),
          QStringLiteral("|9900|C490|2|")},
         {QStringLiteral("C470")}},
        // A receipt saved without lines: its own totals by situation.
        {"CFeSemItensPelosTotais",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Nota(13, "S", "59", "E", 504, "T", 30);
             r.Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877', base_icms_normal = 20, "
                                       "vr_icms_normal = 3.6, base_isentas = 10 where id = 13"));
         },
         {QStringLiteral("|C850|040|5102|0,00|10,00|0,00|0,00||"),
          QStringLiteral("|C850|000|5102|18,00|20,00|20,00|3,60||"),
          QStringLiteral("|E110|3,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3,60|0,00|3,60|0,00|0,00|")},
         {}},
        {"CFeSemItensPorEquipamentoPerfilB",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
             r.Nota(35, "S", "59", "E", 801, "T", 30);
             r.Item(35, 1, "0001", 3, 10, "000", "5102", 18);
             r.Nota(36, "S", "59", "E", 802, "T", 12.5);
             r.Executar(QStringLiteral("update notas set base_outras = 12.5 where id = 36"));
             r.Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877' where modelo = '59'"));
         },
         {QStringLiteral("|C860|59|900003877|10122026|801|802|"),
          QStringLiteral("|C890|000|5102|18,00|30,00|30,00|5,40||"),
          QStringLiteral("|C890|090|5102|0,00|12,50|0,00|0,00||")},
         {}},
        // An NF-e saved without its series has the one its key carries.
        {"SerieDaChave",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Nota(14, "S", "55", "E", 505, "T", 50);
             r.Item(14, 1, "0001", 1, 50, "000", "5102", 18);
             r.Executar(QStringLiteral("update notas set serie = null, chave_acesso = "
                                       "'35261211222333000181550000000005011123456789' where id = 14"));
         },
         {QStringLiteral("|C100|1|0|15|55|00|000|505|35261211222333000181550000000005011123456789|10122026|"
                         "11122026|50,00|0|0,00|0,00|50,00|9|0,00|0,00|0,00|50,00|9,00|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|")},
         {}},
        // A return the company took from its customer on its own note: the
        // customer is the participant.
        {"DevolucaoDoClienteEmNotaPropria",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Nota(15, "E", "55", "E", 506, "T", 50);
             r.Item(15, 1, "0001", 1, 50, "000", "1202", 18);
             r.Executar(QStringLiteral("update notas set acodfornecedor = null, acodcliente = 5 where id = 15"));
         },
         {QStringLiteral("|C100|0|0|15|55|00|1|506|35261211222333000181550010000000000000000506|10122026|"
                         "11122026|50,00|0|0,00|0,00|50,00|9|0,00|0,00|0,00|50,00|9,00|0,00|0,00|0,00|0,00|0,00|"
                         "0,00|0,00|"),
          QStringLiteral("|0150|15|JOSE DA SILVA|01058||52998224725||3550308||RUA B|||CENTRO|")},
         {}},
        {"Conhecimento",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Executar(QStringLiteral(
                 "insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, "
                 "modelo, serie, tipo, situacao, chave_acesso, cst, dt_emissao, dt_prest_servico, vr_base_calculo, "
                 "aliquota_icms, vr_icms, vr_total) values (1, '1', '7788', 7, '1353', 1, '57', '1', '0', '00', "
                 "'35261204252011000110570010000077881000077880', '90', '2026-12-05', '2026-12-06', 100, 12, 12, "
                 "150)"));
         },
         {QStringLiteral("|D100|0|1|27|57|00|1||7788|35261204252011000110570010000077881000077880|05122026|"
                         "06122026|0||150,00|0,00|1|150,00|100,00|12,00|50,00|||3550308|3550308|"),
          QStringLiteral("|D190|090|1353|12,00|150,00|100,00|12,00|0,00||"),
          QStringLiteral("|D001|0|")},
         {}},
        {"ConhecimentoCancelado",
         [](TGeradorSPEDTest& t) {
             static_cast<TRegistrosTest&>(t).Executar(QStringLiteral(
                 "insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, "
                 "modelo, serie, tipo, situacao, chave_acesso, cst, dt_emissao, dt_prest_servico, vr_base_calculo, "
                 "aliquota_icms, vr_icms, vr_total) values (1, '1', '7788', 7, '1353', 1, '57', '1', '0', '02', "
                 "'35261204252011000110570010000077881000077880', '90', '2026-12-05', '2026-12-06', 100, 12, 12, "
                 "150)"));
         },
         {QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
          QStringLiteral("|D001|1|")},
         // The carrier cancelled it: never an operation of the company's,
         // left out as a supplier's cancelled note is.
         {QStringLiteral("D100"), QStringLiteral("D190"), QStringLiteral("0150")}},
        {"ResumoDiarioModelo02PerfilB",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
             r.Nota(30, "S", "02", "E", 701, "T", 100);
             r.Item(30, 1, "0001", 2, 50, "000", "5102", 18);
             r.Nota(31, "S", "02", "T", 702, "T", 20);
             r.Item(31, 1, "0001", 1, 20, "000", "5102", 18);
             r.Nota(32, "S", "02", "C", 703, "T", 10);
             r.Item(32, 1, "0002", 1, 10, "000", "5102", 18);
         },
         {QStringLiteral("|C300|02|1||701|703|10122026|120,00|0,00|0,00||"), QStringLiteral("|C310|703|"),
          QStringLiteral("|C320|000|5102|18,00|120,00|120,00|21,60|0,00||"),
          QStringLiteral("|C321|0001|3,000|UN|120,00|0,00|120,00|21,60|0,00|0,00|"),
          QStringLiteral("|E110|21,60|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|21,60|0,00|21,60|0,00|0,00|")},
         {QStringLiteral("C350"), QStringLiteral("C100")}},
        {"NotaModelo02PerfilA",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Nota(33, "S", "02", "E", 704, "T", 100);
             r.Executar(QStringLiteral("update notas set serie = null, acgc = '52.998.224/725', nvalordesc = 5 "
                                       "where id = 33"));
             r.Item(33, 1, "0001", 2, 50, "000", "5102", 18);
             r.Item(33, 2, "0002", 1, 30, "040", "5102", 0);
             r.Item(33, 3, "0002", 1, 30, "040", "5102", 0, "C");
             r.Nota(34, "S", "02", "C", 705, "T", 10);
         },
         {QStringLiteral("|C350|D||704|10122026|52998224725|100,00|100,00|5,00|0,00|0,00||"),
          QStringLiteral("|C370|1|0001|2,000|UN|100,00|0,00|"), QStringLiteral("|C370|2|0002|1,000|UN|30,00|0,00|"),
          QStringLiteral("|C390|000|5102|18,00|100,00|100,00|18,00|0,00||"),
          QStringLiteral("|C390|040|5102|0,00|30,00|30,00|0,00|0,00||")},
         {QStringLiteral("C300"), QStringLiteral("C100")}},
        {"CFePorEquipamentoPerfilB",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
             for (int i : {0, 1, 2}) {
                 r.Nota(35 + i, "S", "59", i == 2 ? "C" : i == 1 ? "T" : "E", 801 + i, "T", 30);
                 r.Item(35 + i, 1, "0001", 3, 10, "000", "5102", 18);
             }
             r.Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877' where modelo = '59'"));
         },
         // The range holds all three; the summary the regular one alone (the
         // late 802's tax is paid apart, and the check names it).
         {QStringLiteral("|C860|59|900003877|10122026|801|803|"),
          QStringLiteral("|C890|000|5102|18,00|30,00|30,00|5,40||"),
          QStringLiteral("|E110|5,40|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,40|0,00|5,40|0,00|0,00|"),
          QStringLiteral("|9900|C860|1|"), QStringLiteral("|9900|C890|1|")},
         {QStringLiteral("C800"), QStringLiteral("C850"), QStringLiteral("C100")}},
        {"Inventario",
         [](TGeradorSPEDTest& t) {
             auto& r = static_cast<TRegistrosTest&>(t);
             r.Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (3, '2026-12-31', '1')"));
             r.Executar(QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, quant, "
                                       "preco_custo) values (1, 3, '0002', 4, 12.5)"));
             r.Parametros.SetBoolean(QStringLiteral("sped.inventario.informar"), true);
             r.Parametros.SetString(QStringLiteral("sped.inventario.id"), QStringLiteral("3"));
             r.Parametros.SetString(QStringLiteral("sped.inventario.motivo"), QStringLiteral("01"));
         },
         {QStringLiteral("|H001|0|"), QStringLiteral("|H005|31122026|50,00|01|"),
          QStringLiteral("|H010|0002|UN|4,000|12,500000|50,00|0||||50,00|"), QStringLiteral("|H990|4|"),
          QStringLiteral("|0200|0002|PRODUTO 0002|||UN|00|84713012||84||18,00||")},
         {QStringLiteral("C100")}},
    };
    return casos;
}

TEST_P(TRegistrosTest, DocumentoVaiAosSeusRegistros) {
    const TCasoRegistros& caso = Casos()[GetParam()];
    caso.Montar(*this);
    const QStringList linhas = Gerar();
    for (const QString& e : caso.Esperadas)
        EXPECT_TRUE(linhas.contains(e)) << e.toStdString() << "\n--\n" << linhas.join(u'\n').toStdString();
    for (const QString& a : caso.Ausentes)
        EXPECT_TRUE(Registros(linhas, a).isEmpty()) << a.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TRegistrosTest, ::testing::Range(0, static_cast<int>(Casos().size())),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Casos()[i.param].Nome); });

// E110 settles debits against credits and the credit the previous period
// carried: a balance to pay, a credit carried, and a balance too small to
// count as negative.
TEST(TApuracaoICMSTest, SaldoAPagarOuCredorATransportar) {
    struct {
        Currency Debitos, Creditos, Anterior, Apurado, Recolher, Transportar;
    } casos[] = {
        {Currency(1000), Currency(800), Currency(), Currency(200), Currency(200), Currency()},
        {Currency(500), Currency(800), Currency(), Currency(), Currency(), Currency(300)},
        {Currency(), Currency(), Currency(), Currency(), Currency(), Currency()},
        {Currency::FromUnits(100), Currency::FromUnits(101), Currency(), Currency::FromUnits(-1),
         Currency::FromUnits(-1), Currency()},
        {Currency(1000), Currency(800), Currency(150), Currency(50), Currency(50), Currency()},
        {Currency(1000), Currency(800), Currency(257), Currency(), Currency(), Currency(57)},
        {Currency(), Currency(), Currency::FromUnits(578400), Currency(), Currency(), Currency::FromUnits(578400)},
    };
    for (const auto& c : casos) {
        const TApuracaoICMS a = TApuracaoICMS::Calcular(c.Debitos, c.Creditos, c.Anterior);
        EXPECT_EQ(a.SaldoApurado, c.Apurado);
        EXPECT_EQ(a.Recolher, c.Recolher);
        EXPECT_EQ(a.SaldoCredorTransportar, c.Transportar);
    }
}

// A period without documents is a valid file: blocks declared without data,
// E110 at zero and no obligation to pay.
// A note of the series 890 to 899 (the tax office's own, for notes issued
// on its behalf) is told with COD_SIT 08, a regular one of another series
// with its own situation; both with their lines and analytic records.
TEST_F(TGeradorSPEDTest, SerieDoFiscoDaSituacaoOito) {
    for (const auto& [id, documento, serie] : {std::tuple{16, 506, "890"}, std::tuple{17, 507, "889"}}) {
        Nota(id, "E", "01", "E", documento, "F", 40);
        Item(id, 1, "0001", 1, 40, "000", "1102", 18);
        Executar(QStringLiteral("update notas set serie = :serie where id = :id"),
                 {{QStringLiteral("serie"), QString::fromLatin1(serie)}, {QStringLiteral("id"), id}});
    }
    QStringList situacoes;
    for (const QString& l : Registros(Gerar(), QStringLiteral("C100")))
        situacoes << l.section(u'|', 8, 8) + u':' + l.section(u'|', 7, 7) + u':' + l.section(u'|', 6, 6);
    situacoes.sort();
    EXPECT_EQ(situacoes, QStringList({QStringLiteral("506:890:08"), QStringLiteral("507:889:00")}));
}

TEST_F(TGeradorSPEDTest, PeriodoVazioDaUmArquivoValido) {
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C001|1|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|D001|1|")));
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")));
    EXPECT_TRUE(Registros(linhas, QStringLiteral("E116")).isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("|0000|020|0|01122026|31122026|LOJA MODELO  LTDA|11222333000181||SP|"
                                             "110042490114|3550308|||A|1|"));
    EXPECT_TRUE(linhas.contains(QStringLiteral(
        "|0100|ANA CONTADORA|12345678909|SP123456||01310100|RUA A|45||CENTRO|1133334444||ana@exemplo.com.br|3550308|")));
    EXPECT_EQ(LinhasDeTrabalho(), 0);
}

// Debits of the company's own sales against credits of a purchase, both to the cent.
TEST_F(TGeradorSPEDTest, E110SomaDebitosECreditosDoPeriodo) {
    Nota(20, "S", "55", "E", 601, "T", 1000);
    Item(20, 1, "0001", 10, 100, "000", "5102", 18);
    Nota(21, "E", "55", "E", 602, "F", 500);
    Item(21, 1, "0002", 5, 100, "000", "1102", 12);
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|180,00|0,00|0,00|0,00|60,00|0,00|0,00|0,00|0,00|120,00|0,00|120,00|0,00|0,00|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|E116|000|120,00|31122026|046-2|||||122026|")));
}

// A purchase line whose tax was charged before by substitution (CST 60) was
// typed with ICMS all the same: it gives no credit, neither in its C170 and
// C190 nor in E110, so E110 credits what the ICMS register of the month does.
TEST_F(TGeradorSPEDTest, E110CreditaOQueORegistroDeApuracaoCredita) {
    for (const char* cfop : {"1.102", "1.403"})
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values (:c, :c)"),
                 {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
    Nota(21, "E", "55", "E", 602, "F", 550);
    Item(21, 1, "0001", 5, 100, "000", "1102", 12);
    Item(21, 2, "0002", 1, 50, "060", "1403", 18);
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|0,00|0,00|0,00|0,00|60,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|60,00|0,00|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C190|060|1403|18,00|50,00|50,00|0,00|0,00|0,00|0,00|0,00||")))
        << linhas.join(u'\n').toStdString();
    const auto registro = Consultar(
        QStringLiteral("select cast(sum(vr_imposto) as numeric(15,2)) from (") + SqlApuracao(TImpostoApuracao::ICMS)
            .replace(QStringLiteral("order by 1, 8, 2, 9"), QString()) + QStringLiteral(") where tipo = 'E'"),
        {{QStringLiteral("empresa"), QStringLiteral("1")},
         {QStringLiteral("dt_ini"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
         {QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}});
    EXPECT_EQ(QString::number(VarToStr(registro.value(0).value(0)).toDouble(), 'f', 2), QStringLiteral("60.00"));
}

// The credit a period carries forward is the next period's VL_SLD_CREDOR_ANT:
// typed for the first period, then read from the file generated before,
// whatever is typed later; generating a period again replaces its own.
TEST_F(TGeradorSPEDTest, E110LevaOCredorDoPeriodoAnterior) {
    Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QStringLiteral("200,00"));
    QStringList linhas = Gerar(EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 30));
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|200,00|0,00|0,00|0,00|200,00|0,00|")))
        << linhas.join(u'\n').toStdString();

    Nota(20, "S", "55", "E", 601, "T", 1000);
    Item(20, 1, "0001", 10, 100, "000", "5102", 18);
    Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QStringLiteral("999,00"));
    linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|200,00|0,00|0,00|0,00|20,00|0,00|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(Registros(linhas, QStringLiteral("E116")).isEmpty());

    // November again with less credit: December now starts from it.
    Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QStringLiteral("57,84"));
    Gerar(EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 30));
    linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|57,84|122,16|0,00|122,16|0,00|0,00|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|E116|000|122,16|31122026|046-2|||||122026|")));
}

// A typed credit that is not an amount stops the run, naming the field.
TEST_F(TGeradorSPEDTest, CredorAnteriorInvalidoNaoGeraArquivo) {
    for (const char* digitado : {"abc", "-10,00"}) {
        Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QString::fromLatin1(digitado));
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        QString nome;
        try {
            g->Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros, nome);
            ADD_FAILURE() << digitado << " was accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("Saldo credor do período anterior"))) << digitado;
        }
        EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty()) << digitado;
    }
}

// The access key's check digit by the NF-e manual's modulo 11.
TEST(TChaveAcessoTest, DigitoVerificadorModulo11) {
    struct {
        const char* Chave;
        bool Valida;
    } casos[] = {
        {"35261211222333000181550010000005011123456785", true},
        {"35261211222333000181550010000005021123456782", true},
        {"35261211222333000181550010000005031123456780", true},   // remainder 0 or 1: digit 0
        {"35261211222333000181550010000005011123456784", false},  // last digit off by one
        {"35261211222333000181550010000005101123456785", false},  // two digits swapped
        {"3526121122233300018155001000000501112345678", false},   // 43 digits
        {"3526121122233300018155001000000501112345678A", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SPED::ChaveAcessoValida(QString::fromLatin1(c.Chave)), c.Valida) << c.Chave;
}

// Before the file is written, every document the validator would refuse is
// listed with its number, date and why; a sound note lists nothing. The check
// writes no file and keeps no settlement.
struct TCasoPendencia {
    const char* Nome;
    std::function<void(TGeradorSPEDTest&)> Montar;
    QStringList Esperadas;  // "record: text the finding holds", each once
    bool Estrutural = false;  // the file itself breaks the layout's references
};

class TPendenciasTest : public TGeradorSPEDTest, public ::testing::WithParamInterface<int> {
public:
    using TGeradorSPEDTest::Executar;
    using TGeradorSPEDTest::Parametros;
    using TGeradorSPEDTest::Item;
    using TGeradorSPEDTest::Nota;
    // A supplier's note of December with a valid key of its own CNPJ, its
    // totals those of its one sound item.
    void NotaBoa(int Id = 30, const char* Chave = "35261204252011000110550010000005011123456781") {
        Nota(Id, "E", "55", "E", 501, "F", 100);
        Item(Id, 1, "0001", 1, 100, "000", "1102", 18);
        Executar(QStringLiteral("update notas set chave_acesso = :k, base_icms_normal = 100, vr_icms_normal = 18 "
                                "where id = :i"),
                 {{QStringLiteral("k"), QString::fromLatin1(Chave)}, {QStringLiteral("i"), Id}});
    }
    // A receipt of the company with its key; without lines unless Item is called.
    void CFe(const char* Status = "E", const char* SAT = "900003877") {
        Nota(31, "S", "59", Status, 601, "T", 30);
        Executar(QStringLiteral("update notas set numero_serie_ecf = :s, chave_acesso = "
                                "'35261211222333000181590009000038770006011233' where id = 31"),
                 {{QStringLiteral("s"), SAT ? QVariant(QString::fromLatin1(SAT)) : QVariant()}});
    }
    // A fiscal printer's Z reduction of 10/12 with one coupon of 20,00, no line.
    void ReducaoZ() {
        Executar(QStringLiteral("insert into ecf (id, modelo, num_serie, num_seq) values (1, 'MP-4000', 'BE0001', 3)"));
        Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                                "cont_reinicio_op, vr_venda_bruta_dia, vr_gt) values (1, 1, '2026-12-10', 55, 12, 1, "
                                "20, 5020)"));
        Nota(14, "S", "37", "E", 901, "T", 20);
        Executar(QStringLiteral("update notas set rz_id = 1 where id = 14"));
    }
};

const QList<TCasoPendencia>& CasosPendencias() {
    auto t = [](TGeradorSPEDTest& x) -> TPendenciasTest& { return static_cast<TPendenciasTest&>(x); };
    static const QList<TCasoPendencia> casos = {
        {"NotaCorreta", [t](TGeradorSPEDTest& x) { t(x).NotaBoa(); }, {}},
        {"ChaveAusente",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas set chave_acesso = null where id = 30"));
         },
         {QString::fromUtf8("C100: Chave de acesso não informada.")}},
        {"ChaveComDigitoErrado",
         [t](TGeradorSPEDTest& x) { t(x).NotaBoa(30, "35261204252011000110550010000005011123456784"); },
         {QString::fromUtf8("C100: Chave de acesso 35261204252011000110550010000005011123456784 inválida: não tem "
                            "44 dígitos ou o dígito verificador não confere.")}},
        // The supplier's note whose key carries the company's own CNPJ.
        {"ChaveComCNPJDeOutroEmitente",
         [t](TGeradorSPEDTest& x) { t(x).NotaBoa(30, "35261211222333000181550010000005011123456785"); },
         {QString::fromUtf8("C100: A chave de acesso 35261211222333000181550010000005011123456785 traz o CNPJ "
                            "11222333000181, que não é o do emitente (04252011000110).")}},
        {"SerieDiferenteDaChave",
         [t](TGeradorSPEDTest& x) { t(x).NotaBoa(30, "35261204252011000110550020000005011123456788"); },
         {QString::fromUtf8("C100: Série \"1\" difere da série 002 da chave de acesso")}},
        {"ICMSDaNotaDiferenteDosItens",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas set vr_icms_normal = 17.99 where id = 30"));
         },
         {QString::fromUtf8("C100: ICMS da nota 17,99 difere da soma dos registros analíticos (C190) 18,00.")}},
        {"BaseDaNotaSemValor",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas set base_icms_normal = null where id = 30"));
         },
         {QString::fromUtf8("C100: Base de cálculo do ICMS da nota 0,00 difere da soma dos registros analíticos "
                            "(C190) 100,00.")}},
        // Consumer documents without lines and without the totals that would
        // tell their analytic records.
        {"ReducaoZSemItensNemTotalizadores",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).ReducaoZ();
         },
         {QString::fromUtf8("C490: Redução Z sem registro analítico (C490)")}},
        {"CFeSemItensNemTotais",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).CFe();
         },
         {QString::fromUtf8("C850: CF-e sem registro analítico (C850)")}},
        {"CFeSemItensNemTotaisPerfilB",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).CFe();
             t(x).Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
         },
         {QString::fromUtf8("C890: CF-e sem registro analítico (C890)")}},
        {"CFeSoCanceladoNoDiaPerfilB",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).CFe("C");
             t(x).Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
         },
         {QString::fromUtf8("C890: Resumo do equipamento SAT sem registro analítico (C890)")}},
        {"CFeSemNumeroDoSAT",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).CFe("E", nullptr);
             t(x).Item(31, 1, "0001", 3, 10, "000", "5102", 18);
             t(x).Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
         },
         {QString::fromUtf8("C860: CF-e sem o número de série do equipamento SAT (NR_SAT).")}},
        {"ItemSemCSTNemCFOP",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas_items set cst = '', cfop = '' where nota_id = 30"));
         },
         // A line without a situation has no own ICMS: the note's differs.
         {QString::fromUtf8("C190: Item sem CST do ICMS"), QString::fromUtf8("C190: Item sem CFOP"),
          QString::fromUtf8("C100: ICMS da nota 18,00 difere")}},
        {"NotaSemItensAtivos",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas_items set astatus = 'C' where nota_id = 30"));
         },
         {QString::fromUtf8("C190: Nota sem registro analítico (C190)")}},
        {"ValorDoDocumentoDiferenteDosItens",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas set valor_contabil = 100.01 where id = 30"));
         },
         {QString::fromUtf8("C100: Valor do documento 100,01 difere da soma dos valores das operações dos itens "
                            "(C190) 100,00.")}},
        {"FornecedorComCNPJInvalido",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update fornecedor set acgc = '04252011000111' where acodfornecedor = 7"));
         },
         {QString::fromUtf8("0150: Participante 27 - DISTRIBUIDORA SUL: CNPJ não informado ou inválido.")}},
        {"ProdutoSemNCM",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update produtos set class_fiscal = null where acodproduto = '0001'"));
         },
         {QString::fromUtf8("0200: Produto 0001 - PRODUTO 0001: NCM não informado")}},
        // A CF-e SAT's key is checked like a note's, regular or cancelled.
        {"CFeSemChave",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Nota(31, "S", "59", "E", 601, "T", 30);
             t(x).Item(31, 1, "0001", 3, 10, "000", "5102", 18);
             t(x).Executar(QStringLiteral(
                 "update notas set numero_serie_ecf = '900003877', chave_acesso = null where id = 31"));
         },
         {QString::fromUtf8("C800: Chave de acesso não informada.")}},
        {"CFeCanceladoComDigitoErrado",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Nota(31, "S", "59", "C", 601, "T", 30);
             t(x).Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877', chave_acesso = "
                                          "'35261211222333000181590009000038770006011234' where id = 31"));
         },
         {QString::fromUtf8("C800: Chave de acesso 35261211222333000181590009000038770006011234 inválida")}},
        {"CFOPSemQuatroDigitos",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas_items set cfop = '110' where nota_id = 30"));
         },
         {QString::fromUtf8("C190: CFOP \"110\" inválido: não tem 4 dígitos.")}},
        {"CFeComItemSemCFOP",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Nota(31, "S", "59", "E", 601, "T", 30);
             t(x).Item(31, 1, "0001", 3, 10, "000", "", 18);
             t(x).Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877', chave_acesso = "
                                          "'35261211222333000181590009000038770006011233' where id = 31"));
         },
         {QString::fromUtf8("C850: Item sem CST do ICMS ou com CFOP \"\" inválido (CST \"000\").")}},
        {"UnidadeForaDo0190",
         [t](TGeradorSPEDTest& x) {
             t(x).NotaBoa();
             t(x).Executar(QStringLiteral("update notas_items set aunidade = 'KG' where nota_id = 30"));
         },
         {QString::fromUtf8("C170: Item 1, produto 0001: unidade \"KG\" não consta do registro 0190.")},
         true},
    };
    return casos;
}

TEST_P(TPendenciasTest, DocumentoRecusadoPeloValidadorEListado) {
    const TCasoPendencia& c = CasosPendencias().at(GetParam());
    c.Montar(*this);
    auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    const QList<SPED::TPendencia> p = g->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros);
    QStringList achadas;
    for (const SPED::TPendencia& x : p)
        achadas << x.Registro + QStringLiteral(": ") + x.Descricao;
    EXPECT_EQ(p.size(), c.Esperadas.size()) << achadas.join(u'\n').toStdString();
    for (const QString& e : c.Esperadas) {
        const auto it = std::find_if(p.begin(), p.end(), [&](const SPED::TPendencia& x) {
            return (x.Registro + QStringLiteral(": ") + x.Descricao).contains(e);
        });
        ASSERT_NE(it, p.end()) << e.toStdString() << "\nfound:\n" << achadas.join(u'\n').toStdString();
        // A note's finding names the note and its date; a receipt's, the
        // receipt and its equipment.
        if (it->Registro == u"C890") {
            EXPECT_TRUE(it->Documento.startsWith(QStringLiteral("CF-e 601 ")) &&
                        it->Documento.endsWith(QStringLiteral("(SAT 900003877)")))
                << it->Documento.toStdString();
        } else if (it->Registro == u"C800" || it->Registro == u"C850") {
            EXPECT_EQ(it->Documento, QString::fromUtf8("CF-e 601 (SAT 900003877)"));
        } else if (it->Registro == u"C860") {
            EXPECT_EQ(it->Documento, QString::fromUtf8("CF-e 601 (SAT )"));
        } else if (it->Registro == u"C490") {
            EXPECT_EQ(it->Documento, QString::fromUtf8("Redução Z 12 (ECF BE0001)"));
        } else if (it->Registro.startsWith(u'C')) {
            EXPECT_EQ(it->Documento, QString::fromUtf8("Nota 501 (modelo 55, série 1)"));
        }
        if (it->Registro.startsWith(u'C')) {
            EXPECT_EQ(it->Data, QDate(2026, 12, 10));
        }
    }
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(LinhasDeTrabalho(), 0);
    // What the check finds, the run that writes the file finds too.
    QString nome;
    g->Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros, nome);
    EXPECT_EQ(g->Pendencias().size(), p.size());
    EXPECT_TRUE(QFile::exists(nome));
    if (!c.Estrutural) {
        EXPECT_TRUE(VerificadorSPED::Verificar(g->Linhas()).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TPendenciasTest, ::testing::Range(0, static_cast<int>(CasosPendencias().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(CasosPendencias()[i.param].Nome);
                         });

// Only checking keeps no settlement: the next period still takes the typed credit.
TEST_F(TGeradorSPEDTest, VerificarNaoGuardaApuracao) {
    Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QStringLiteral("200,00"));
    TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203)->Verificar(EncodeDate(2026, 11, 1),
                                                                             EncodeDate(2026, 11, 30), Parametros);
    Parametros.SetString(QStringLiteral("sped.e110.credor_anterior"), QStringLiteral("10,00"));
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|10,00|0,00|0,00|0,00|10,00|0,00|")))
        << linhas.join(u'\n').toStdString();
}

// A failure in block C: no file, no rows left in the work tables, and the
// message reaches the caller after the texts of the steps before it.
TEST_F(TGeradorSPEDTest, FalhaNoBlocoCNaoDeixaArquivoNemLinhas) {
    Nota(10, "E", "55", "E", 501, "F", 300);
    Item(10, 1, "0001", 3, 100, "000", "1102", 18);
    AoNotificar = [](const QString& m) {
        if (m.startsWith(QStringLiteral("Gerando o registro C170")))
            throw EDatabaseError(QStringLiteral("falha simulada no bloco C"));
    };
    auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    g->SetOnMensagem([this](const QString& m) { AoNotificar(m); });
    QString nome;
    EXPECT_THROW(g->Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros, nome), EDatabaseError);
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(LinhasDeTrabalho(), 0);
    // The next run on the same connection starts clean and succeeds.
    AoNotificar = nullptr;
    const QStringList linhas = Gerar();
    EXPECT_EQ(Registros(linhas, QStringLiteral("C170")).size(), 1);
}

// A participant without a municipality code makes a file the tax office
// refuses: the run ends as failed naming each one, no file is written, and
// the log never says it succeeded. Mended, the same month gives its file.
TEST_F(TGeradorSPEDTest, ParticipanteSemMunicipioTerminaComoFalha) {
    Nota(20, "S", "55", "E", 601, "T", 1000);
    Item(20, 1, "0001", 10, 100, "000", "5102", 18);
    Nota(21, "E", "55", "E", 602, "F", 500);
    Item(21, 1, "0002", 5, 100, "000", "1102", 12);
    Executar(QStringLiteral("update cliente set cod_municipio = null where acodcliente = 5"));
    Executar(QStringLiteral("update fornecedor set cod_municipio = null where acodfornecedor = 7"));
    auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    g->SetOnMensagem([this](const QString& m) { Mensagens << m; });
    QString nome, falha;
    try {
        g->Gerar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros, nome);
    } catch (const Exception& e) {
        falha = e.Message();
    }
    EXPECT_TRUE(falha.startsWith(QString::fromUtf8("O arquivo SPED não foi gerado: 2 erro(s)"))) << falha.toStdString();
    for (const char* p : {"cliente 5 - JOSE DA SILVA", "fornecedor 7 - DISTRIBUIDORA SUL"})
        EXPECT_TRUE(falha.contains(QLatin1String(p))) << p << "\n" << falha.toStdString();
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(LinhasDeTrabalho(), 0);
    EXPECT_FALSE(Mensagens.join(u'\n').contains(QStringLiteral("sucesso")));

    Executar(QStringLiteral("update cliente set cod_municipio = '3550308' where acodcliente = 5"));
    Executar(QStringLiteral("update fornecedor set cod_municipio = '3550308' where acodfornecedor = 7"));
    EXPECT_EQ(Registros(Gerar(), QStringLiteral("0150")).size(), 2);
}

// An inventory taken inside the period adds block H and nothing else: the
// month's notes, lines and participants stay once each.
TEST_F(TGeradorSPEDTest, InventarioDoMesNaoRepeteNotas) {
    Nota(10, "E", "55", "E", 501, "F", 300);
    Item(10, 1, "0001", 3, 100, "000", "1102", 18);
    Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (3, '2026-12-15', '1')"));
    Executar(QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, quant, preco_custo) "
                            "values (1, 3, '0001', 2, 50)"));
    Parametros.SetBoolean(QStringLiteral("sped.inventario.informar"), true);
    Parametros.SetString(QStringLiteral("sped.inventario.id"), QStringLiteral("3"));
    Parametros.SetString(QStringLiteral("sped.inventario.motivo"), QStringLiteral("01"));
    const QStringList linhas = Gerar();
    EXPECT_EQ(Registros(linhas, QStringLiteral("C100")).size(), 1);
    EXPECT_EQ(Registros(linhas, QStringLiteral("C170")).size(), 1);
    EXPECT_EQ(Registros(linhas, QStringLiteral("0150")).size(), 1);
    EXPECT_EQ(Registros(linhas, QStringLiteral("0200")).size(), 1);
    EXPECT_EQ(Registros(linhas, QStringLiteral("H010")).size(), 1);
}

// Two runs in the same second write two files, the second a second later by name.
TEST_F(TGeradorSPEDTest, DuasExecucoesNoMesmoSegundoDaoDoisArquivos) {
    Gerar();
    const QString primeiro = NomeArquivo;
    Gerar();
    EXPECT_NE(NomeArquivo, primeiro);
    EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("sped-20261213103000.txt"));
    EXPECT_EQ(QFileInfo(NomeArquivo).fileName(), QStringLiteral("sped-20261213103001.txt"));
    EXPECT_EQ(QDir(Pasta.Caminho()).entryList(QDir::Files).size(), 2);
}

// A Z reduction in profile B: its non-zero partial totalisers in C420, each
// followed by the day's items of its own taxation and rate; no coupon one by
// one. A coupon kept in "T" counts as a sale like one in "E".
TEST_F(TGeradorSPEDTest, ReducaoZComTotalizadoresEItensPorTributacao) {
    Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
    Executar(QStringLiteral("insert into ecf (id, modelo, num_serie, num_seq) values (1, 'MP-4000', 'BE0001', 3)"));
    Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                            "cont_reinicio_op, vr_venda_bruta_dia, vr_gt) values (1, 1, '2026-12-10', 55, 12, 1, "
                            "150, 5150)"));
    for (const char* t : {"insert into ecf_rz_det values (1, '01T1800', 100)", "insert into ecf_rz_det values "
                          "(1, 'F1', 50)", "insert into ecf_rz_det values (1, 'DT', 0)"})
        Executar(QLatin1String(t));
    Nota(40, "S", "37", "E", 901, "T", 100);
    Item(40, 1, "0001", 2, 50, "000", "5102", 18);
    Nota(41, "S", "37", "T", 902, "T", 50);
    Item(41, 1, "0002", 1, 50, "060", "5405", 0);
    Executar(QStringLiteral("update notas_items set tributacao = 'F' where nota_id = 41"));
    Executar(QStringLiteral("update notas set rz_id = 1 where id in (40, 41)"));
    const QStringList linhas = Gerar();
    QStringList grupo;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("|C4")))
            grupo << l;
    EXPECT_EQ(grupo, (QStringList{QStringLiteral("|C400|2D|MP-4000|BE0001|003|"),
                                  QStringLiteral("|C405|10122026|001|000012|000055|5150,00|150,00|"),
                                  QStringLiteral("|C420|01T1800|100,00|01||"),
                                  QStringLiteral("|C425|0001|2,000|UN|100,00|0,00|0,00|"),
                                  QStringLiteral("|C420|F1|50,00|||"),
                                  QStringLiteral("|C425|0002|1,000|UN|50,00|0,00|0,00|"),
                                  QStringLiteral("|C490|000|5102|18,00|100,00|100,00|18,00||"),
                                  QStringLiteral("|C490|060|5405|0,00|50,00|50,00|0,00||")}))
        << grupo.join(u'\n').toStdString();
}

// Consumer notes on two companies: the Guia Prático keeps C300 and C350 for
// model 02, so only the model 02 notes go there; an exit of model 01 or 55
// written by hand on a form (a number of its own) is a C100 like any other,
// a model 01 one under the form's number. Each once; the second company's
// notes of the same day nowhere.
class TNotasConsumidorTest : public TGeradorSPEDTest {
protected:
    TNotasConsumidorTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc, auf, perfil_sped) "
                                "values ('2', 'FILIAL', '04252011000110', 'SP', 'B')"));
        Nota(50, "S", "55", "E", 601, "T", 100);        // an NF-e: C100
        Item(50, 1, "0001", 1, 100, "000", "5102", 18);
        Nota(51, "S", "02", "E", 701, "T", 40);         // model 02: its own number
        Item(51, 1, "0001", 2, 20, "000", "5102", 18);
        Nota(52, "S", "02", "C", 702, "T", 10);
        Nota(53, "S", "01", "E", 602, "T", 60);         // hand-written model 01: C100, the form's number
        Item(53, 1, "0002", 3, 20, "000", "5102", 12);
        Nota(54, "S", "55", "T", 603, "T", 30);
        Item(54, 1, "0002", 1, 30, "000", "5102", 12);
        Nota(55, "S", "01", "C", 604, "T", 5);
        Nota(56, "E", "55", "E", 501, "F", 70);         // an entry keeps C100 whatever it carries
        Manual({{53, 45}, {54, 47}, {55, 48}, {56, 46}});
        // The branch's notes of the same day, numbered around the company's.
        Nota(60, "S", "02", "E", 699, "T", 1000);
        Nota(61, "S", "02", "E", 799, "T", 1000);
        Nota(62, "S", "01", "E", 605, "T", 1000);
        Nota(63, "S", "55", "E", 606, "T", 1000);
        Manual({{62, 1}, {63, 99}});
        Executar(QStringLiteral("update notas set acodempresa = '2' where id >= 60"));
    }
    void Manual(std::initializer_list<std::pair<int, int>> Numeros) {
        for (const auto& [id, numero] : Numeros)
            Executar(QStringLiteral("update notas set num_nf_manual = :m where id = :i"),
                     {{QStringLiteral("m"), numero}, {QStringLiteral("i"), id}});
    }
    // The NUM_DOC of each line of a record: the field at that position.
    static QStringList Numeros(const QStringList& Linhas, const QString& Reg, int Campo) {
        QStringList r;
        for (const QString& l : Registros(Linhas, Reg))
            r << l.split(u'|').value(Campo + 1);
        return r;
    }
};

TEST_F(TNotasConsumidorTest, PerfilAUmaVezCadaNoC100OuNoC350) {
    const QStringList linhas = Gerar();
    // 45 and 48 are the model 01 forms' numbers, not the notes' (602 and
    // 604); the NF-e keeps the number of its key.
    EXPECT_EQ(Numeros(linhas, QStringLiteral("C100"), 7),
              (QStringList{QStringLiteral("601"), QStringLiteral("45"), QStringLiteral("603"), QStringLiteral("48"),
                           QStringLiteral("501")}))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C100|1|0|15|01|00|1|45||10122026|11122026|60,00|0|0,00|0,00|60,00|9|"
                                               "0,00|0,00|0,00|60,00|7,20|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_EQ(Numeros(linhas, QStringLiteral("C350"), 3), (QStringList{QStringLiteral("701")}));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C001|0|")));
}

TEST_F(TNotasConsumidorTest, PerfilBResumeCadaSequenciaComSeusNumeros) {
    Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
    const QStringList linhas = Gerar();
    QStringList grupo;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("|C3")))
            grupo << l;
    EXPECT_EQ(grupo, (QStringList{QStringLiteral("|C300|02|1||701|702|10122026|40,00|0,00|0,00||"),
                                  QStringLiteral("|C310|702|"),
                                  QStringLiteral("|C320|000|5102|18,00|40,00|40,00|7,20|0,00||"),
                                  QStringLiteral("|C321|0001|2,000|UN|40,00|0,00|40,00|7,20|0,00|0,00|")}))
        << grupo.join(u'\n').toStdString();
    EXPECT_EQ(Numeros(linhas, QStringLiteral("C100"), 7),
              (QStringList{QStringLiteral("601"), QStringLiteral("45"), QStringLiteral("603"), QStringLiteral("48"),
                           QStringLiteral("501")}));
}

// Which lines a partial totaliser covers; a taxed code without a rate is refused.
TEST(TLinhaSPEDTest, TotalizadorPorTributacaoEAliquota) {
    const struct {
        const char* Codigo;
        const char* Tributacao;
        double Aliquota;
        bool Abrange;
    } casos[] = {{"01T1800", "T", 18, true},  {"01T1800", "T", 12, false}, {"02T1250", "T", 12.5, true},
                 {"01T1800", "F", 18, false}, {"F1", "F", 0, true},        {"F1", "T", 18, false},
                 {"I1", "I", 0, true},        {"N1", "N", 0, true}};
    for (const auto& c : casos)
        EXPECT_EQ(SPED::TotalizadorAbrange(QLatin1String(c.Codigo), QLatin1String(c.Tributacao), c.Aliquota),
                  c.Abrange)
            << c.Codigo << " " << c.Tributacao << " " << c.Aliquota;
    EXPECT_THROW(SPED::TotalizadorAbrange(QStringLiteral("01TXX00"), QStringLiteral("T"), 18), EConvertError);
}

// Only layout 203 exists.
TEST(TFabricaSPEDTest, OutroLeiauteERecusado) {
    try {
        TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(204);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Erro: O LayOut informado (204) não está implementado"));
    }
}

// Numbers with "," whatever the process's settings say; fields without "|".
TEST(TLinhaSPEDTest, NumerosComVirgulaECamposSemBarra) {
    const TFormatSettings antes = FormatSettings;
    FormatSettings.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(SPED::Valor(Currency(1234.5)), QStringLiteral("1234,50"));
    EXPECT_EQ(SPED::Valor(Currency::FromUnits(-50)), QStringLiteral("-0,01"));
    EXPECT_EQ(SPED::Valor(Currency::FromUnits(49)), QStringLiteral("0,00"));
    EXPECT_EQ(SPED::Numero(1234.5, 3), QStringLiteral("1234,500"));
    EXPECT_EQ(SPED::Numero(-0.0001, 2), QStringLiteral("0,00"));
    FormatSettings = antes;
    EXPECT_EQ(SPED::Campo(QStringLiteral(" A|B\r\nC "), 0), QStringLiteral("AB  C"));
    EXPECT_EQ(SPED::Campo(QStringLiteral("ABCDEF"), 3), QStringLiteral("ABC"));
}

// COD_VER follows the table of versions, not the year alone.
TEST(TLinhaSPEDTest, VersaoPelaTabela) {
    const struct {
        QDate Inicio;
        const char* Versao;
    } casos[] = {{QDate(2026, 12, 1), "020"}, {QDate(2024, 1, 1), "018"}, {QDate(2021, 12, 1), "015"},
                 {QDate(2016, 12, 1), "010"}, {QDate(2012, 6, 1), "005"}, {QDate(2012, 7, 1), "006"},
                 {QDate(2010, 3, 1), "003"}};
    for (const auto& c : casos)
        EXPECT_EQ(SPED::VersaoLeiaute(c.Inicio), QLatin1String(c.Versao)) << c.Inicio.toString().toStdString();
    EXPECT_FALSE(SPED::Vigente(QStringLiteral("1600"), QDate(2022, 1, 1)));
    EXPECT_TRUE(SPED::Vigente(QStringLiteral("1600"), QDate(2021, 12, 1)));
    EXPECT_FALSE(SPED::Vigente(QStringLiteral("B001"), QDate(2018, 12, 1)));
}


// The month of one of each kind of document: the company's own sales
// note, a CF-e saved without lines, a coupon with neither Z reduction nor
// CFOP, the company's own entry without an entry date, an NFC-e typed in as
// an entry, a transport document
// taken and one the carrier cancelled, an exit and an entry booked late.
class TDocumentosDoPeriodoTest : public TPendenciasTest {
protected:
    TDocumentosDoPeriodoTest() {
        Nota(40, "S", "55", "E", 801, "T", 100);
        Item(40, 1, "0001", 1, 100, "000", "5102", 18);
        CFe();
        Executar(QStringLiteral("update notas set cfop = '5102', base_icms_normal = 30, vr_icms_normal = 5.40 "
                                "where id = 31"));
        Nota(14, "S", "37", "E", 901, "T", 20);
        Executar(QStringLiteral("update notas set cfop = null where id = 14"));
        Nota(42, "E", "55", "E", 803, "T", 40);
        Item(42, 1, "0001", 1, 40, "000", "1202", 18);
        Executar(QStringLiteral("update notas set dentsaid = null where id = 42"));
        // A consumer's NFC-e typed in as an entry.
        Nota(45, "E", "65", "E", 806, "T", 15);
        // Booked late: the exit's 36,00 is paid apart, the entry's 12,00 is credit.
        Nota(43, "S", "55", "T", 804, "T", 200);
        Item(43, 1, "0001", 2, 100, "000", "5102", 18);
        Nota(44, "E", "55", "T", 805, "F", 100);
        Item(44, 1, "0002", 1, 100, "000", "1102", 12);
        for (const auto& [id, numero, situacao] :
             {std::tuple{1, "7788", "00"}, std::tuple{2, "7789", "02"}})
            Executar(QStringLiteral(
                         "insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, "
                         "modelo, serie, tipo, situacao, chave_acesso, cst, dt_emissao, dt_prest_servico, "
                         "vr_base_calculo, aliquota_icms, vr_icms, vr_total) values (:i, '1', :d, 7, '1353', 1, '57', "
                         "'1', '0', :s, '35261204252011000110570010000077881000077880', '90', '2026-12-05', "
                         "'2026-12-06', 100, 12, 12, 150)"),
                     {{QStringLiteral("i"), id},
                      {QStringLiteral("d"), QString::fromLatin1(numero)},
                      {QStringLiteral("s"), QString::fromLatin1(situacao)}});
    }
    // The company's documents dated in December, as "kind number": its
    // notes by the day they were issued (an entry by the day it came in,
    // else that of issue), but a supplier's cancelled or denied one; the
    // transport documents by the day of the service, but those the carrier
    // cancelled.
    QStringList DocumentosDoMes() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral(
                 "select 'nota', n.documento from notas n where n.acodempresa = '1' and n.modelo between '01' and "
                 "'77' and (n.tipo = 'S' and n.dvenda between :i and :f or n.tipo = 'E' and "
                 "coalesce(n.dentsaid, n.dvenda) between :i and :f) and not (n.tipo = 'E' and "
                 "coalesce(n.emitida, 'F') <> 'T' and n.astatus in ('C','M','D')) union all select 'cte', "
                 "cast(c.documento as integer) from conhecimento_transp c where c.acodempresa = '1' and "
                 "c.dt_prest_servico between :i and :f and c.situacao not in ('02','03','04') order by 1, 2"),
                 {{QStringLiteral("i"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                  {QStringLiteral("f"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}}))
            r << VarToStr(l.value(0)) + u' ' + VarToStr(l.value(1));
        return r;
    }
    // Is the number a NUM_DOC of a document record, or named by a finding?
    static bool NoArquivo(const QStringList& Linhas, const QString& Numero) {
        static const QHash<QString, int> campo = {{QStringLiteral("C100"), 8}, {QStringLiteral("C350"), 4},
                                                  {QStringLiteral("C460"), 4}, {QStringLiteral("C800"), 4},
                                                  {QStringLiteral("D100"), 9}};
        for (const QString& l : Linhas) {
            const QStringList f = l.split(u'|');
            const auto it = campo.constFind(f.value(1));
            if (it != campo.constEnd() && f.value(*it).toLongLong() == Numero.toLongLong())
                return true;
        }
        return false;
    }
    // A finding names a document by its number in both its name and its text.
    static bool Nomeado(const QList<SPED::TPendencia>& P, const QString& Numero) {
        const QRegularExpression palavra(QStringLiteral("\\b%1\\b").arg(Numero));
        return std::any_of(P.begin(), P.end(), [&](const SPED::TPendencia& x) {
            return palavra.match(x.Documento).hasMatch() && palavra.match(x.Descricao).hasMatch();
        });
    }
};

// Each document of the period is in a record of the file, or named by the
// check with what it lacks, never neither: with every box ticked, and with
// boxes left clear, which the check counts by kind.
TEST_F(TDocumentosDoPeriodoTest, CadaDocumentoNoArquivoOuNomeado) {
    const QStringList documentos = DocumentosDoMes();
    ASSERT_EQ(documentos.size(), 8) << documentos.join(u',').toStdString();
    auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    const QList<SPED::TPendencia> p = g->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros);
    QStringList achadas;
    for (const SPED::TPendencia& x : p)
        achadas << x.Registro + QStringLiteral(": ") + x.Documento + QStringLiteral(" - ") + x.Descricao;
    for (const QString& d : documentos) {
        const QString numero = d.section(u' ', 1);
        EXPECT_TRUE(NoArquivo(g->Linhas(), numero) || Nomeado(p, numero))
            << d.toStdString() << "\n" << achadas.join(u'\n').toStdString();
    }
    EXPECT_TRUE(achadas.contains(QString::fromUtf8("C460: Cupom 901 (ECF) - Cupom 901 (ECF) sem redução Z e sem "
                                                   "CFOP.")))
        << achadas.join(u'\n').toStdString();
    EXPECT_TRUE(achadas.contains(QString::fromUtf8("C100: Nota 803 (modelo 55, série 1) - Nota de entrada 803 sem "
                                                   "data de entrada.")))
        << achadas.join(u'\n').toStdString();
    EXPECT_TRUE(achadas.contains(QString::fromUtf8("C100: Nota 806 (modelo 65, série 1) - Nota de entrada 806 do "
                                                   "modelo 65, que é de venda a consumidor: não cabe nas entradas.")))
        << achadas.join(u'\n').toStdString();
    // The carrier's cancelled document is in no record, as no document of the company's.
    EXPECT_FALSE(NoArquivo(g->Linhas(), QStringLiteral("7789")));

    for (const char* k : {"sped.documentos.cfe", "sped.documentos.cte", "sped.documentos.cupons"})
        Parametros.SetBoolean(QLatin1String(k), false);
    const QList<SPED::TPendencia> sem = g->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros);
    QStringList fora;
    for (const SPED::TPendencia& x : sem)
        fora << x.Registro + QStringLiteral(": ") + x.Descricao;
    EXPECT_TRUE(fora.contains(QString::fromUtf8("C800: 1 CF-e do período fica(m) fora do arquivo: \"Exportar Cupons "
                                                "Fiscais Eletrônicos (59)\" não está marcado.")))
        << fora.join(u'\n').toStdString();
    EXPECT_TRUE(fora.contains(QString::fromUtf8("D100: 1 conhecimento(s) de transporte do período fica(m) fora do "
                                                "arquivo: \"Exportar Conhecimento de Transporte\" não está marcado.")))
        << fora.join(u'\n').toStdString();
    // The coupon is no sale of a Z reduction: the box leaves out none, and it is named on its own.
    EXPECT_FALSE(fora.join(u'\n').contains(QStringLiteral("ECF do período")));
    Parametros.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("E"));
    const QList<SPED::TPendencia> entradas =
        g->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros);
    QStringList s;
    for (const SPED::TPendencia& x : entradas)
        s << x.Registro + QStringLiteral(": ") + x.Descricao;
    EXPECT_TRUE(s.contains(QString::fromUtf8("C100: 2 nota(s) fiscal(is) de saída do período fica(m) fora do "
                                             "arquivo: o tipo de operação escolhido é \"Entrada\".")))
        << s.join(u'\n').toStdString();
}

// The register and E110 of the month agree with the tax worked out by hand:
// debits of the sales note (18,00) and of the CF-e told by its totals
// (5,40), never of the exit booked late (36,00); credits of the entry booked
// late (12,00) and of the transport document (12,00), never of the entry
// without its day nor of the carrier's cancelled document. The CF-e's 30,00
// is in the register under its CFOP, and the late exit is in the file as
// COD_SIT 01 with its analytic record.
TEST_F(TDocumentosDoPeriodoTest, RegistroEE110DebitamECreditamOMesmo) {
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("|E110|23,40|0,00|0,00|0,00|24,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,60|0,00|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C850|000|5102|18,00|30,00|30,00|5,40||")))
        << linhas.join(u'\n').toStdString();
    bool tardia = false;
    for (const QString& l : Registros(linhas, QStringLiteral("C100")))
        tardia = tardia || (l.section(u'|', 6, 6) == u"01" && l.section(u'|', 8, 8) == u"804");
    EXPECT_TRUE(tardia) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C190|000|5102|18,00|200,00|200,00|36,00|0,00|0,00|0,00|0,00||")));
    const QList<fb::Row> registro =
        Consultar(QStringLiteral("select tipo, cfop, cast(sum(vr_contabil) as numeric(15,2)), "
                                 "cast(sum(vr_imposto) as numeric(15,2)) from (") +
                      SqlApuracao(TImpostoApuracao::ICMS).replace(QStringLiteral("order by 1, 8, 2, 9"), QString()) +
                      QStringLiteral(") where cancelada = 0 group by 1, 2 order by 1, 2"),
                  {{QStringLiteral("empresa"), QStringLiteral("1")},
                   {QStringLiteral("dt_ini"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                   {QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}});
    QStringList r;
    for (const fb::Row& l : registro)
        r << QStringLiteral("%1/%2=%3/%4").arg(VarToStr(l.value(0)), VarToStr(l.value(1)).trimmed(),
                                                SPED::Valor(VarToCurr(l.value(2))),
                                                SPED::Valor(VarToCurr(l.value(3))));
    EXPECT_EQ(r, (QStringList{QStringLiteral("E/1102=100,00/12,00"), QStringLiteral("E/1353=150,00/12,00"),
                              QStringLiteral("S/5102=130,00/23,40")}));
}

// A month of documents booked late (status T) of each kind whose record
// tells its own situation or only a summary's: two CF-e (one with lines,
// one told by its totals) beside a regular one,
// a coupon under its Z reduction, a model 02 note, and a transport document
// of situation 01. A late CF-e's tax is paid apart, never in E110 nor the
// register (C800 COD_SIT 01 with its C850 under profile A, left out of the
// day's C890 and named under B); the coupon and the note are totalled by
// their summary's day, as E110 sums C490 and C320/C390, and the check says
// so; the transport document credits normally.
class TExtemporaneosTest : public TPendenciasTest {
protected:
    TExtemporaneosTest() {
        CFe();
        Item(31, 1, "0001", 1, 30, "000", "5102", 18);
        Nota(32, "S", "59", "T", 602, "T", 50);
        Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877', chave_acesso = "
                                "'35261211222333000181590009000038770006021239' where id = 32"));
        Executar(QStringLiteral("update notas set vr_icms_normal = iif(id = 31, 5.40, 9) where id in (31, 32)"));
        // A late one saved without lines, told by its own totals: 3,60 paid apart too.
        Nota(33, "S", "59", "T", 603, "T", 20);
        Executar(QStringLiteral("update notas set numero_serie_ecf = '900003877', base_icms_normal = 20, "
                                "vr_icms_normal = 3.60, chave_acesso = "
                                "'35261211222333000181590009000038770006031234' where id = 33"));
        Item(32, 1, "0002", 1, 50, "000", "5102", 18);
        ReducaoZ();
        Executar(QStringLiteral("update notas set astatus = 'T' where id = 14"));
        Item(14, 1, "0001", 1, 20, "000", "5102", 18);
        Nota(51, "S", "02", "T", 701, "T", 40);
        Item(51, 1, "0001", 2, 20, "000", "5102", 18);
        Executar(QStringLiteral(
            "insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, modelo, "
            "serie, tipo, situacao, chave_acesso, cst, dt_emissao, dt_prest_servico, vr_base_calculo, "
            "aliquota_icms, vr_icms, vr_total) values (1, '1', '7790', 7, '1353', 1, '57', '1', '0', '01', "
            "'35261204252011000110570010000077901000077903', '90', '2026-12-05', '2026-12-06', 100, 12, 12, 150)"));
    }
    fb::ParamValues Dezembro() const {
        return {{QStringLiteral("empresa"), QStringLiteral("1")},
                {QStringLiteral("i"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                {QStringLiteral("f"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))}};
    }
    // The month's tax read off the documents: the exits' lines, but those of
    // a late CF-e or note of the C100 kinds; the credit of the transport
    // documents that stand, late or not.
    QString Debitos() {
        return SPED::Valor(VarToCurr(
            Consultar(QStringLiteral("select cast(coalesce(sum(ni.vr_icms), 0) as numeric(15,2)) from notas n join "
                                     "notas_items ni on (ni.nota_id = n.id) where n.acodempresa = :empresa and "
                                     "n.tipo = 'S' and n.dvenda between :i and :f and ni.astatus = 'E' and "
                                     "(n.astatus = 'E' or n.astatus = 'T' and n.modelo in ('02','37'))"),
                      Dezembro())
                .value(0)
                .value(0)));
    }
    QString Creditos() {
        return SPED::Valor(VarToCurr(
            Consultar(QStringLiteral("select cast(coalesce(sum(c.vr_icms), 0) as numeric(15,2)) from "
                                     "conhecimento_transp c where c.acodempresa = :empresa and c.dt_prest_servico "
                                     "between :i and :f and c.situacao in ('00','01')"),
                      Dezembro())
                .value(0)
                .value(0)));
    }
    // The ICMS register's tax of a block ("S" or "E").
    QString Registro(const char* Tipo) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select cast(coalesce(sum(vr_imposto), 0) as numeric(15,2)) from (") +
                SqlApuracao(TImpostoApuracao::ICMS).replace(QStringLiteral("order by 1, 8, 2, 9"), QString()) +
                QStringLiteral(") where cancelada = 0 and tipo = :tipo"),
            {{QStringLiteral("empresa"), QStringLiteral("1")},
             {QStringLiteral("dt_ini"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
             {QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))},
             {QStringLiteral("tipo"), QString::fromLatin1(Tipo)}});
        return SPED::Valor(VarToCurr(r.value(0).value(0)));
    }
    static QStringList E110(const QStringList& Linhas) {
        return Registros(Linhas, QStringLiteral("E110")).value(0).split(u'|');
    }
    // The check's findings on the month, and the E110 it worked out.
    QStringList Verificar(QStringList& E110Verificado) {
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        QStringList achadas;
        for (const SPED::TPendencia& x : g->Verificar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), Parametros))
            achadas << x.Registro + QStringLiteral(": ") + x.Descricao;
        E110Verificado = E110(g->Linhas());
        return achadas;
    }
    // Both profiles: E110, the check's E110 and the register debit and
    // credit what the documents give, and the check names the coupon and
    // the note whose lateness their summary cannot tell.
    void ConferirTotais(const QStringList& Linhas, const QStringList& Achadas, const QStringList& E110Verificado) {
        // Worked out by hand: 5,40 (the regular CF-e), 3,60 (the coupon) and
        // 7,20 (the note), never the late CF-e's 9,00 and 3,60; 12,00 of the
        // transport.
        ASSERT_EQ(Debitos(), QStringLiteral("16,20"));
        ASSERT_EQ(Creditos(), QStringLiteral("12,00"));
        const QStringList e110 = E110(Linhas);
        ASSERT_EQ(e110.size(), 17) << Linhas.join(u'\n').toStdString();
        EXPECT_EQ(e110.value(2), Debitos()) << Linhas.join(u'\n').toStdString();
        EXPECT_EQ(e110.value(6), Creditos());
        EXPECT_EQ(E110Verificado, e110);
        EXPECT_EQ(Registro("S"), Debitos());
        EXPECT_EQ(Registro("E"), Creditos());
        EXPECT_TRUE(Achadas.contains(QString::fromUtf8(
            "C490: Cupom 901 (ECF): escrituração fora do período, mas a redução Z (C405/C490) totaliza o dia inteiro, "
            "sem distinguir documento extemporâneo; seu ICMS entra nos débitos deste período.")))
            << Achadas.join(u'\n').toStdString();
        EXPECT_TRUE(std::any_of(Achadas.begin(), Achadas.end(), [](const QString& a) {
            return a.contains(QString::fromUtf8("Nota 701 (venda a consumidor): escrituração fora do período"));
        })) << Achadas.join(u'\n').toStdString();
        // The transport document keeps its situation and service day, and its analytic record.
        EXPECT_TRUE(std::any_of(Linhas.begin(), Linhas.end(), [](const QString& l) {
            const QStringList f = l.split(u'|');
            return f.value(1) == u"D100" && f.value(6) == u"01" && f.value(9) == u"7790" && f.value(12) == u"06122026";
        })) << Linhas.join(u'\n').toStdString();
        EXPECT_TRUE(Linhas.contains(QStringLiteral("|D190|090|1353|12,00|150,00|100,00|12,00|0,00||")))
            << Linhas.join(u'\n').toStdString();
    }
};

TEST_F(TExtemporaneosTest, PerfilAOCFeTardioNoC800SemDebito) {
    const QStringList linhas = Gerar();
    QStringList e110Verificado;
    const QStringList achadas = Verificar(e110Verificado);
    ConferirTotais(linhas, achadas, e110Verificado);
    // The late CF-e is told as such, whole, with its analytic record; the
    // coupon as late under its reduction.
    const QStringList c800 = Registros(linhas, QStringLiteral("C800"));
    EXPECT_TRUE(std::any_of(c800.begin(), c800.end(), [](const QString& l) {
        const QStringList f = l.split(u'|');
        return f.value(3) == u"01" && f.value(4) == u"602" && f.value(6) == u"50,00" && f.value(15) == u"9,00";
    })) << c800.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C850|000|5102|18,00|50,00|50,00|9,00||")));
    EXPECT_TRUE(std::any_of(c800.begin(), c800.end(), [](const QString& l) {
        return l.section(u'|', 3, 4) == QStringLiteral("01|603");
    })) << c800.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C850|000|5102|18,00|20,00|20,00|3,60||")));
    const QStringList c460 = Registros(linhas, QStringLiteral("C460"));
    ASSERT_EQ(c460.size(), 1);
    EXPECT_EQ(c460.first().section(u'|', 3, 4), QStringLiteral("01|000901"));
    EXPECT_FALSE(achadas.join(u'\n').contains(QStringLiteral("CF-e 602")));
}

TEST_F(TExtemporaneosTest, PerfilBOCFeTardioForaDoResumoENomeado) {
    Parametros.SetString(QStringLiteral("sped.perfil"), QStringLiteral("B"));
    const QStringList linhas = Gerar();
    QStringList e110Verificado;
    const QStringList achadas = Verificar(e110Verificado);
    ConferirTotais(linhas, achadas, e110Verificado);
    // Its number stays in the equipment's range of the day; its amounts out of the summary.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C860|59|900003877|10122026|601|603|")))
        << linhas.join(u'\n').toStdString();
    EXPECT_EQ(Registros(linhas, QStringLiteral("C890")),
              (QStringList{QStringLiteral("|C890|000|5102|18,00|30,00|30,00|5,40||")}));
    EXPECT_TRUE(achadas.contains(QString::fromUtf8(
        "C890: CF-e 602 (SAT 900003877): escrituração fora do período, e o resumo do equipamento SAT (C860) "
        "não distingue documento extemporâneo; seus valores ficam fora do C890 e da apuração, e seu ICMS é "
        "recolhido em separado.")))
        << achadas.join(u'\n').toStdString();
    EXPECT_TRUE(achadas.join(u'\n').contains(QStringLiteral("C890: CF-e 603 (SAT 900003877): escrituração fora")))
        << achadas.join(u'\n').toStdString();
}

}  // namespace tst_uGeradorSPED_impl
