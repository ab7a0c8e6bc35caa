/*
 * Generates the system configuration report and checks its lines and raw bytes. The values come
 * from two places: the company's row in tabparam, changed through Definir, and the station's ini
 * file, written once by the fixture. Gerar then runs the report and hands back its decoded lines,
 * so a test calls Definir first and Gerar after it.
 */
#include <uRelConfigSistema.h>

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <QdTesting.h>

#include <Cp1252.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QStringList>

namespace tst_uRelConfigSistema_impl {

class RelConfigSistema : public TBancoConfiguracoes {
protected:
    RelConfigSistema() {
        DefinirPastaDoPrograma(FPasta.Caminho());
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        // These two values come back in the report as "Codigo estação: 7" and "Imprime pedido ao
        // salvar: 1".
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=7\r\n[Miscelaneas]\r\nImp_Ped_Salvar=1\r\n");
        // Matching on the company makes this work whether or not its row is already there. The 8
        // and 3 are the "8.3" expected as database version.
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, ver_major, ver_minor) "
                                "values ('1', 8, 3) matching (acodempresa)"));
    }
    // This body runs before FPasta is destroyed, so the configuration is released and the paths
    // are cleared while the folder still exists.
    ~RelConfigSistema() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
        DefinirPastaDoPrograma(QString());
    }
    // Atribuicoes goes into the SQL as it is, so texts need their own quotes. Columns it does not
    // name keep what an earlier call gave them.
    void Definir(const QString& Atribuicoes) {
        Executar(QStringLiteral("update tabparam set %1 where acodempresa = '1'").arg(Atribuicoes));
    }
    // The dump's lines, decoded as written (Windows-1252, CR LF).
    QStringList Gerar(QByteArray* Bruto = nullptr) {
        // The report picks its own path and returns it here; it has to lie in the program folder
        // set by the constructor.
        QString arquivo;
        TRelConfigSistema::GerarRelatorioConfiguracao(arquivo);
        EXPECT_EQ(arquivo, FPasta.Arquivo(QStringLiteral("rel_config_sistema.txt")));
        const QByteArray bytes = QdTeste::LerArquivo(arquivo);
        if (Bruto) *Bruto = bytes;
        return Cp1252::Decode(bytes).split(QStringLiteral("\r\n"));
    }

    QdTeste::TPastaTemporaria FPasta;
};

TEST_F(RelConfigSistema, LinesFollowTheCompanyRowAndTheStationFile) {
    struct Caso {
        const char* Atribuicoes;
        const char* Presente;
        const char* Ausente;
    } casos[] = {
        // The first block puts a blank between label and value, on top of the label's own.
        {"permite_fz_pre_vendas = 'T'", "Permite fazer pré-venda:  Sim", "Permite fazer pré-venda:  Não"},
        {"permite_fz_pre_vendas = 'F'", "Permite fazer pré-venda:  Não", nullptr},
        {"ver_major = 8", "Versão do banco de dados:  8.3", nullptr},
        {"npercmulta = 2", "Percentual Multa: 2,00 %", nullptr},
        // Later lines join label and value directly.
        {"njurosmora = 1.5", "Percentual juros mora: 1,50 %", nullptr},
        {"aliq_cred_sn = 3.1", "Aliquota de crédito SIMPLES NACIONAL: 3,10%", nullptr},
        {"fat_12_meses = 1234567.8", "Faturamento anual SIMPLES NACIONAL: R$ 1.234.567,80", nullptr},
        {"metodo_calc_vr_icms = 0", "Método de cálculo do valor do ICMS: Arredondar", "Truncar"},
        {"metodo_calc_vr_icms = 1", "Método de cálculo do valor do ICMS: Truncar", "Arredondar"},
        {"modo_emissao_nfe = 0", "Data/hora que entrou em contingência NFe: Não está em contingência", nullptr},
        {"modo_emissao_nfe = 5, dh_cont = '2026-03-05 14:07:09'",
         "Data/hora que entrou em contingência NFe: 05/03/2026 14:07:09", "Não está em contingência"},
        {"modo_emissao_nfe = 5", "Modo de emissão de NFe: SVC_AN", nullptr},
        {"modo_emissao_nfe = 9", "Modo de emissão de NFe: Não configurado", nullptr},
        {"ambiente = null", "Ambiente NFe: Não configurado", nullptr},
        {"ambiente = '1'", "Ambiente NFe: 1-Produção", nullptr},
        {"comportamento_itens_ped = 'S'",
         "Comportamento do pedido ao lançar um pedido que já foi lançado: S = Soma a qtde existente com a nova",
         nullptr},
        {"comportamento_itens_ped = 'X'", nullptr, "Comportamento do pedido"},
        {"lreferenciaoucodigo = 'T'", "Usar referência ou código: Referência", nullptr},
    };
    // The cases share one row and run in order, so a column set by one is still set in the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Atribuicoes);
        Definir(QString::fromUtf8(c.Atribuicoes));
        const QString texto = Gerar().join(u'\n');
        // Presente has to be a whole line, blanks included, while Ausente may not occur even
        // inside a line. A null skips that check.
        if (c.Presente) {
            EXPECT_TRUE(texto.split(u'\n').contains(QString::fromUtf8(c.Presente))) << qPrintable(texto.left(400));
        }
        if (c.Ausente) { EXPECT_FALSE(texto.contains(QString::fromUtf8(c.Ausente))); }
    }
}

TEST_F(RelConfigSistema, StationSettingsWithTheirLegends) {
    const QStringList linhas = Gerar();
    const int i = linhas.indexOf(QStringLiteral("Imprime pedido ao salvar: 1"));
    // indexOf gives -1 for a missing line, so the test must stop here before indexing from it.
    ASSERT_GE(i, 0);
    EXPECT_EQ(linhas[i + 1], QStringLiteral("  -1 = Nao faz nada, nem imprime nem pergunta se quer imprimir"));
    EXPECT_EQ(linhas[i + 3], QStringLiteral("  1 = Imprime direto sem perguntar nada"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Codigo estação: 7")));
    EXPECT_LT(linhas.indexOf(QStringLiteral("Informações Básicas")), linhas.indexOf(QStringLiteral("Configurações Locais")));
    const int etiquetas = linhas.indexOf(QStringLiteral("Configurações de impressão de etiquetas"));
    ASSERT_GE(etiquetas, 0);
    EXPECT_TRUE(linhas[etiquetas + 1].startsWith(QStringLiteral("  Posição inferior (Botton): ")));
    // The next title comes right after the four lines of this block.
    EXPECT_EQ(linhas[etiquetas + 5], QStringLiteral(
        "Configurações de impressão de etiquetas do conteúdo do gabinete/CPU (informática)"));
}

TEST_F(RelConfigSistema, PasswordIsMasked) {
    Definir(QStringLiteral("senhaemail_nfe = 'S3gredo!', usuarioemail_nfe = 'nfe@loja.com.br'"));
    QByteArray bruto;
    const QStringList linhas = Gerar(&bruto);
    // Searched in the raw bytes of the whole file, so the password may not turn up under another
    // label either.
    EXPECT_FALSE(bruto.contains("S3gredo!"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Senha e-mail NFe: ********")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Usuário e-mail NFe: nfe@loja.com.br")));
}

TEST_F(RelConfigSistema, FileIsWindows1252WithCrLfAndOverwritten) {
    // Longer than the second text, so a file written over without being cut would still show a
    // piece of it.
    Definir(QStringLiteral("obs_default_nf_saida = 'PRIMEIRA VERSÃO LONGA DA OBSERVAÇÃO'"));
    Gerar();
    Definir(QStringLiteral("obs_default_nf_saida = 'AÇÃO'"));
    QByteArray bruto;
    Gerar(&bruto);
    // The literal is split after \xED because the d that follows would be read as another hex
    // digit.
    EXPECT_TRUE(bruto.contains("Observa\xE7\xE3o padr\xE3o pra NF de sa\xED" "da: A\xC7\xC3O\r\n"));
    EXPECT_FALSE(bruto.contains("PRIMEIRA"));
    EXPECT_TRUE(bruto.endsWith("\r\n\r\n"));
    // replace changes bruto itself, so this check has to be the last. With the CR LF pairs gone,
    // an LF still found would be one without its CR.
    EXPECT_FALSE(bruto.replace("\r\n", "").contains('\n'));
}

TEST_F(RelConfigSistema, CurrentCompanysRowNotTheFirst) {
    // The 9 goes to company 1 and the 2 to company 2, so reading the wrong row would show 9,00.
    Definir(QStringLiteral("npercmulta = 9"));
    Executar(QStringLiteral("insert into tabparam (acodempresa, ver_major, ver_minor, npercmulta) "
                            "values ('2', 8, 3, 2)"));
    DefinirEmpresa("2");
    const QStringList linhas = Gerar();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Percentual Multa: 2,00 %")));
}

}  // namespace tst_uRelConfigSistema_impl
