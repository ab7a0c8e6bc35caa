// The packing slip of a stored note as the slip printer gets it (golden bytes
// through the capture printer), the layout each code and customer code
// picks, and the mark on the note: set only when the slip was validated and
// handed to the printer.
#include "BancoRomaneios.h"

#include <Cp1252.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmNotas.h>
#include <uImpressoraRaw.h>
#include <uNotasRomaneios.h>
#include <ztFunc.h>

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <typeinfo>

namespace {

using TNotasRomaneiosTest = TBancoRomaneios;

// Without the printer's commands: ESC and the letter after it, and the
// parameter byte of ESC x, ESC a and ESC C (a simple strip of ESC would leave
// them as text).
QByteArray SemComandos(const QByteArray& Bytes) {
    QByteArray r;
    for (qsizetype i = 0; i < Bytes.size(); ++i) {
        if (Bytes[i] != '\x1b') {
            r += Bytes[i];
            continue;
        }
        if (i + 1 < Bytes.size() && QByteArray("xaC").contains(Bytes[i + 1])) ++i;
        ++i;
    }
    return r;
}

}  // namespace

TEST_F(TNotasRomaneiosTest, PaginadoDe20LinhasEmDuasPaginas) {
    Nota(1, 20);
    TCapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("Captura")}, QStringLiteral("Laser"));
    TRomaneioNota::ImprimirRomaneio(1, 0);

    ASSERT_EQ(captura.Jobs().size(), 1);
    const QByteArray bytes = captura.Jobs()[0].Data;
    EXPECT_EQ(captura.Jobs()[0].PrinterName, QStringLiteral("Captura"));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("romaneio_nota_20_linhas.prn"), bytes));
    // ESC @, ESC x 0, then ESC 0, ESC O, ESC P SI and ESC C 44.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1bx\x00\x1b" "0\x1bO\x1bP\x0f\x1b" "C,", 15)));

    const QList<QStringList> paginas = Paginas(SemComandos(bytes));
    ASSERT_EQ(paginas.size(), 2);
    const QStringList& p1 = paginas[0];
    const QStringList& p2 = paginas[1];
    EXPECT_EQ(p1[1], QStringLiteral("FERRAGENS SÃO JOÃO"));
    EXPECT_TRUE(p1[5].startsWith(QStringLiteral("Romaneio de Mercadorias No 4001       => S A I N D O  CFOP: 5102 "
                                                "Emissao: 14/12/2026")));
    EXPECT_EQ(p1[6], QStringLiteral("Origem/Observacao: FERRAGENS SÃO JOÃO / PEDIDO 1234"));
    EXPECT_TRUE(p1[7].startsWith(QStringLiteral("Destino: 2  MARIA APARECIDA  CPF/CNPJ: 123.456.789-09  Fantasia: MARIA")));
    EXPECT_TRUE(p1[8].endsWith(QStringLiteral("CGF: ISENTO     Vendedor: 7   - VENDEDOR ")));
    // Nineteen items on lines 13 to 31, no totals; the twentieth on page 2.
    EXPECT_EQ(p1.size(), 32);
    EXPECT_TRUE(p1[31].startsWith(QStringLiteral("|19       PARAFUSO SEXTAVADO Nº 19")));
    EXPECT_TRUE(p2[13].startsWith(QStringLiteral("|20       PARAFUSO SEXTAVADO Nº 20")));
    // 2 × 12,50 = 25,00, less 10 % and plus 5 % IPI.
    EXPECT_TRUE(p2[13].endsWith(QStringLiteral("       2       12,50    10,00       23,75 |")));
    EXPECT_TRUE(p2[14].startsWith(QStringLiteral("+-----")));
    EXPECT_TRUE(p2[15].startsWith(QStringLiteral("Qtde Itens: 20          Qtde Produtos: 35          Desc. Sub-Total: 10,00"
                                                 "         Desc. Itens: 25,00         Vr. Total:      1.234,50")));
    EXPECT_EQ(p2[23], QStringLiteral("Seu Debito Atual: R$ 350,25         Seu Limite de Credito: R$ 1.500,00      "
                                     "Disponivel Para Compra: R$ 1.149,75   "));
    for (const QStringList& p : paginas)
        for (int l : {4, 10, 11, 12}) EXPECT_EQ(p[l].size(), 135) << l;
    for (int l = 13; l <= 31; ++l) EXPECT_EQ(p1[l].size(), 135) << l;

    EXPECT_TRUE(Marcada(1));
    EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select observacoes, tipo from log_sys")).value(0).value(0)),
              QStringLiteral("Romaneio Saida Padrao Impresso: ID: 4001  /  Cliente: 00002-MARIA APARECIDA  /  "
                             "Emissão: 14/12/2026  /  Valor: 1.234,50"));
}

TEST_F(TNotasRomaneiosTest, DezenoveLinhasCabemNumaPaginaComTotaisNasLinhas32a41) {
    Nota(1, 19);
    TCapturaImpressao captura;
    TRomaneioNota::ImprimirRomaneio(1, 0);
    const QList<QStringList> paginas = Paginas(SemComandos(captura.Jobs().at(0).Data));
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0][32].startsWith(QStringLiteral("+---")));
    EXPECT_TRUE(paginas[0][33].startsWith(QStringLiteral("Qtde Itens: 19")));
    EXPECT_EQ(paginas[0][35].trimmed(), QStringLiteral("ATENCAO!, NAO ACEITAMOS RECLAMACOES POSTERIORES."));
    EXPECT_TRUE(paginas[0][41].startsWith(QStringLiteral("Seu Debito Atual")));
    EXPECT_EQ(paginas[0].size(), 42);
}

TEST_F(TNotasRomaneiosTest, NotaSemLinhasSoPreparaAImpressora) {
    Nota(1, 0);
    TCapturaImpressao captura;
    TRomaneioNota::ImprimirRomaneio(1, 0);
    EXPECT_EQ(captura.Jobs().at(0).Data, QByteArray("\x1b@\x1bx\x00\x1b" "0\x1bO\x1bP\x0f\x1b" "C,", 15));
    EXPECT_EQ(Logs(), 1);
}

// Customer code 21: the route in the title; an unknown route leaves its
// description blank.
TEST_F(TNotasRomaneiosTest, VantreckTrazARotaDoCliente) {
    Parametro(QStringLiteral("cod_cliente = 21"));
    Executar(QStringLiteral("update cliente set rota_id = 9 where acodcliente = 3"));
    Nota(1, 1);
    Nota(2, 1, 3);
    TCapturaImpressao captura;
    TRomaneioNota::ImprimirRomaneio(1, 0);
    TRomaneioNota::ImprimirRomaneio(2, 0);
    const QString t1 = Paginas(SemComandos(captura.Jobs().at(0).Data))[0][5];
    const QString t2 = Paginas(SemComandos(captura.Jobs().at(1).Data))[0][5];
    EXPECT_TRUE(t1.endsWith(QStringLiteral("Emissao: 14/12/2026 **ROTA: 1 - CENTRO    **"))) << t1.toStdString();
    EXPECT_TRUE(t2.endsWith(QStringLiteral("**ROTA: 9 -           **"))) << t2.toStdString();
    EXPECT_EQ(Paginas(SemComandos(captura.Jobs().at(0).Data))[0][17].trimmed(),
              QStringLiteral("ATENCAO! NAO ACEITAMOS RECLAMACOES POSTERIORES."));
}

// The mark follows the slip: a refused or failed slip leaves the note as it
// was, so printing it later is a first print, not a reprint.
TEST_F(TNotasRomaneiosTest, SoONotaImpressaFicaMarcada) {
    struct Caso {
        const char* Nome;
        std::function<void(TCapturaImpressao&)> Preparar;
        int Modelo;
        QString Erro;  // empty: printed
        int Trabalhos;
    };
    const QList<Caso> casos = {
        {"impresso", {}, 0, {}, 1},
        {"nota ao consumidor", [this](TCapturaImpressao&) {
             Executar(QStringLiteral("update notas set acodcliente = null where id = 1"));
         }, 0, QStringLiteral("Não é possível imprimir romaneio de uma NOTA AO CONSUMIDOR"), 0},
        {"impressora recusa", [](TCapturaImpressao& C) {
             C.Captura().SetFailure(QStringLiteral("Impressora desligada"));
         }, 0, QStringLiteral("Falha ao imprimir em \"Captura\": Impressora desligada"), 0},
        {"modelo desconhecido", {}, 6, QStringLiteral("Modelo de Romaneio não implementado"), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        Nota(1, 2);
        TCapturaImpressao captura;
        if (c.Preparar) c.Preparar(captura);
        if (c.Erro.isEmpty()) {
            TRomaneioNota::ImprimirRomaneio(1, c.Modelo);
        } else {
            EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { TRomaneioNota::ImprimirRomaneio(1, c.Modelo); }, c.Erro));
        }
        EXPECT_EQ(captura.Jobs().size(), c.Trabalhos);
        EXPECT_EQ(Marcada(1), c.Erro.isEmpty());
    }
}

TEST_F(TNotasRomaneiosTest, NotaInexistenteOuDeOutraEmpresaNaoEEncontrada) {
    Nota(1, 1);
    Executar(QStringLiteral("update notas set acodempresa = '2' where id = 1"));
    TCapturaImpressao captura;
    for (int id : {1, 999})
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { TRomaneioNota::ImprimirRomaneio(id, 0); },
                                                     QStringLiteral("Selecione um documento válido e tente novamente.")));
    EXPECT_TRUE(captura.Jobs().isEmpty());
    EXPECT_FALSE(Marcada(1));
}

// No printer installed: the question, and No ends quietly without the mark.
TEST_F(TNotasRomaneiosTest, SemImpressoraPerguntaENaoMarca) {
    Nota(1, 1);
    TCapturaImpressao captura(QStringList{}, QString());
    QStringList perguntas;
    ServicosRomaneio().Perguntar = [&](const QString& Texto, const QString& Titulo, int) {
        perguntas << Titulo + u':' + Texto;
        return perguntas.size() < 2 ? IDYES : IDNO;
    };
    const auto limpar = qScopeGuard([] { ServicosRomaneio().Perguntar = nullptr; });
    TRomaneioNota::ImprimirRomaneio(1, 0);
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas.value(0),
              QStringLiteral("Erro de impressão:Não há nenhuma impressora instalada. Deseja tentar novamente?"));
    EXPECT_FALSE(Marcada(1));
}

// Customer code 21: a note already printed needs a supervisor's release.
TEST_F(TNotasRomaneiosTest, ReimpressaoExigeSupervisorNoCliente21) {
    Parametro(QStringLiteral("cod_cliente = 21"));
    Nota(1, 1);
    TCapturaImpressao captura;
    int pedidos = 0;
    bool libera = false;
    ServicosRomaneio().AutorizarSupervisor = [&](QString&, bool) {
        ++pedidos;
        return libera;
    };
    const auto limpar = qScopeGuard([] { ServicosRomaneio().AutorizarSupervisor = nullptr; });
    TRomaneioNota::ImprimirRomaneio(1, 0);
    EXPECT_EQ(pedidos, 0);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([] { TRomaneioNota::ImprimirRomaneio(1, 0); },
                                                 QStringLiteral("Acesso Negado")));
    libera = true;
    TRomaneioNota::ImprimirRomaneio(1, 0);
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(captura.Jobs().size(), 2);
}

TEST_F(TNotasRomaneiosTest, FabricaEscolheOLayoutPeloCodigoEPeloCliente) {
    Nota(1, 1);
    TNotas notas(nullptr, Sessao->Contexto());
    notas.FindByKey(1);
    struct {
        int CodCliente;
        Byte Modelo;
        const char* Classe;
        int Relatorio;
    } const casos[] = {
        {0, 0, "TRomaneioSaidaPadrao", -1}, {21, 0, "TRomaneioSaidaVantreck", -1},
        {0, 1, "TRomaneioRelatorio", 1},    {21, 1, "TRomaneioRelatorio", 21},
        {21, 2, "TRomaneioRelatorio", 2},   {24, 3, "TRomaneioRelatorio", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.CodCliente << '/' << int(c.Modelo));
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.CodCliente));
        const auto r = TRomaneioFactory::CriarRomaneio(c.Modelo, notas);
        const auto& romaneio = *r;
        const QString classe = QString::fromLatin1(typeid(romaneio).name());
        EXPECT_TRUE(classe.endsWith(QLatin1String(c.Classe))) << classe.toStdString();
        if (c.Relatorio >= 0) { EXPECT_EQ(dynamic_cast<TRomaneioRelatorio&>(*r).Modelo(), c.Relatorio); }
    }
}

// The roll slips, one page each, ending with the station's 16 feed lines:
// 56 columns, 66 for customer code 24 (ESC/POS justification), and the
// 48-column mirror with the payments.
TEST_F(TNotasRomaneiosTest, BobinasDe56E66E48ColunasTerminamCom16Avancos) {
    Nota(1, 3);
    Executar(QStringLiteral("update notas set aendereco = 'RUA A, 120', abairro = 'CENTRO', acidade = 'CAMPINAS', "
                            "auf = 'SP', afone = '1932321111', acgc = '12345678909', transportador_id = 5, "
                            "ntotal = 1300, ntotdescit = 20 where id = 1"));
    Executar(QStringLiteral("update notas_items set descr_servico = 'MONTAGEM DE PORTÃO DE CORRER COM TRILHO' "
                            "where nota_id = 1 and item_id = 2"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (1, 1, '01', 1000)"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (2, 1, '03', 234.5)"));
    const struct {
        Byte Modelo;
        int CodCliente;
        const char* Golden;
        int Largura;
        QByteArray Fim;
        int Vezes;  // the feeds, and the CR LF of the last printed line
    } casos[] = {
        {4, 0, "romaneio_bobina_56.prn", 56, "\n\r ", 16},
        {4, 24, "romaneio_bobina_66.prn", 66, "\r\n", 17},
        {5, 0, "romaneio_espelho_48.prn", 48, "\r\n", 17},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Golden);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.CodCliente));
        TCapturaImpressao captura;
        TRomaneioNota::ImprimirRomaneio(1, c.Modelo);
        ASSERT_EQ(captura.Jobs().size(), 1);
        const QByteArray bytes = captura.Jobs()[0].Data;
        EXPECT_TRUE(QdTeste::ConfereGolden(QString::fromLatin1(c.Golden), bytes));
        EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1bx\x00", 5)));
        EXPECT_TRUE(bytes.endsWith(c.Fim.repeated(c.Vezes)));
        EXPECT_FALSE(bytes.endsWith(c.Fim.repeated(c.Vezes + 1)));
        const QStringList linhas = Paginas(SemComandos(bytes)).value(0);
        int largas = 0;
        for (const QString& l : linhas) largas += l.size() > c.Largura;
        EXPECT_EQ(largas, 0);
        // The rule of the layout's width, the carrier and the long description.
        EXPECT_TRUE(linhas.contains(QString(c.Largura, u'-')));
        EXPECT_TRUE(bytes.contains("00005") && bytes.contains("PARAFUSOS DO SUL LTDA"));
    }
}

TEST_F(TNotasRomaneiosTest, OMQQuebraDescricaoLongaEEspelhoMostraPagamentos) {
    Nota(1, 1);
    Executar(QStringLiteral("update notas_items set descr_servico = 'MONTAGEM DE PORTÃO DE CORRER COM TRILHO' "
                            "where nota_id = 1"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (1, 1, '01', 1000)"));
    Parametro(QStringLiteral("cod_cliente = 24"));
    TCapturaImpressao captura;
    TRomaneioNota::ImprimirRomaneio(1, 4);
    Parametro(QStringLiteral("cod_cliente = 0"));
    TRomaneioNota::ImprimirRomaneio(1, 5);
    const QString omq = Cp1252::Decode(captura.Jobs().at(0).Data);
    EXPECT_TRUE(omq.contains(QStringLiteral("\r\n1      MONTAGEM DE PORTÃO DE CORRER COM TRILHO          \r\n"
                                            "                                         1,5 UN    12,50     17,81\r\n")));
    // Accents dropped in the mirror; the description's last ten characters on the second line.
    const QString espelho = Cp1252::Decode(captura.Jobs().at(1).Data);
    EXPECT_TRUE(espelho.contains(QStringLiteral("001 1             MONTAGEM DE PORTAO DE CORRER C\r\n"
                                                "OM TRILHO     1,500 x      12,50=          17,81\r\n")));
    EXPECT_TRUE(espelho.contains(QStringLiteral("DINHEIRO                           R$   1.000,00\r\n")));
}

// The mirror of a consumer's note prints; its address lines don't.
TEST_F(TNotasRomaneiosTest, EspelhoDeNotaAoConsumidorSemEnderecoEAvancosConfigurados) {
    Nota(1, 1, 0);
    Parametro(QStringLiteral("cod_cliente = 16"));
    LiberarLocalConfig();
    QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nLinhasAvancar=0\r\nFonteComprimida=True\r\n");
    TCapturaImpressao captura;
    TRomaneioNota::ImprimirRomaneio(1, 5);
    const QByteArray bytes = captura.Jobs().at(0).Data;
    // Condensed before 12 cpi for code 16 and again after it by the station.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1bx\x00\x1bP\x12\x1bP\x0f\x1b\x32\x1bM\x1bO\x1bP\x0f", 20)));
    EXPECT_TRUE(bytes.contains(PadR(QStringLiteral("CLIENTE : C O N S U M I D O R"), 48).toLatin1() + "\r\n"));
    EXPECT_FALSE(bytes.contains("ENDERECO:"));
    EXPECT_TRUE(bytes.endsWith("\r\n" + QByteArray(16, '-').repeated(3) + "\r\n"));
    EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select observacoes from log_sys")).value(0).value(0)),
              QStringLiteral("Espelho da Nota de Saida Impresso: ID: 4001  /  Cliente: 00000-C O N S U M I D O R  /  "
                             "Emissão: 14/12/2026  /  Valor: 1.234,50"));
    EXPECT_TRUE(Marcada(1));
}

// The database refuses the audit line: every layout still hands its slip
// out and marks the note, and the refusal reaches the caller afterwards
// (from a scope guard it used to end the program).
TEST_F(TNotasRomaneiosTest, LogRecusadoNaoDesfazOSlipEChegaAoChamador) {
    Executar(QStringLiteral("create exception E_LOG_RECUSADO 'log recusado'"));
    Executar(QStringLiteral("create trigger log_sys_recusa for log_sys before insert as begin "
                            "exception E_LOG_RECUSADO; end"));
    int relatorios = 0;
    ServicosRomaneio().ImprimirRelatorio = [&](TRomaneioNota&, int) {
        ++relatorios;
        return true;
    };
    const auto limpar = qScopeGuard([] { ServicosRomaneio().ImprimirRelatorio = nullptr; });
    const struct {
        Byte Modelo;
        int CodCliente;
        int Trabalhos;  // jobs at the slip printer; the others are reports
    } casos[] = {{0, 0, 1}, {0, 21, 1}, {4, 0, 1}, {4, 24, 1}, {5, 0, 1}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.Modelo) << '/' << c.CodCliente);
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        Nota(1, 2);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.CodCliente));
        relatorios = 0;
        TCapturaImpressao captura;
        QString erro;
        try {
            TRomaneioNota::ImprimirRomaneio(1, c.Modelo);
        } catch (const Exception& E) {
            erro = E.Message();
        }
        EXPECT_TRUE(erro.startsWith(QStringLiteral("O romaneio foi impresso, mas a linha do log do sistema não foi "
                                                   "gravada: ")) &&
                    erro.contains(QStringLiteral("log recusado")))
            << erro.toStdString();
        EXPECT_EQ(captura.Jobs().size(), c.Trabalhos);
        EXPECT_EQ(relatorios, 1 - c.Trabalhos);
        EXPECT_TRUE(Marcada(1));
    }
    EXPECT_EQ(Logs(), 0);
}
