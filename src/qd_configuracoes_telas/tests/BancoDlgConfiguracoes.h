// The settings dialog's tests: the screens' fixture plus the look-up tables
// the dialog reads at creation that the template database lacks (categories,
// IBPT tables), a few rows in the look-ups it does have, and dumps of both
// stores so a test can tell whether a save touched them.
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <QdTelas.h>
#include <fmDlgConfiguracoes.h>
#include <ztButton.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

class TBancoDlgConfiguracoes : public TBancoTelas {
protected:
    TBancoDlgConfiguracoes() {
        if (!Existe(QStringLiteral("CATEGORIA")))
            Executar(
                QStringLiteral("create table categoria (acodcategoria integer not null primary key, "
                               "adescricao varchar(60) character set ISO8859_1)"));
        if (!Existe(QStringLiteral("TABELA_IBPTAX")))
            Executar(
                QStringLiteral("create table tabela_ibptax (id integer not null primary key, "
                               "dt_vigencia_ini date, versao varchar(20) character set ISO8859_1)"));
        // A complete fiscal setup, so a save asks nothing about the NF-e and
        // NFC-e states, addresses and layout unless a test changes them.
        Executar(
            QStringLiteral("update tabparam set layout_nfe = 5, uf = 'SP', nfce_uf_sefaz = 'SP', "
                           "nfce_ws_cons_prod = 'https://nfce.exemplo.gov.br/qrcode', "
                           "nfce_ws_cons_hom = 'https://hom.nfce.exemplo.gov.br/qrcode'"));
        Config->RecarregarParametros();
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (5, 'COMISSOES')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (6, 'COMPRAS')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
        Executar(
            QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (7, 'CAIXA GERAL', 'D', '1')"));
        Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (8, 'BANCO', 'D', '1')"));
        // Another company's account and a customer's account stay out of the list.
        Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (9, 'OUTRA', 'D', '2')"));
        Executar(
            QStringLiteral("insert into contas (id, nome, tipo, acodempresa, cliente_id) "
                           "values (10, 'CLIENTE', 'D', '1', 1)"));
        // A row the other pages' checks accept as it stands.
        Executar(
            QStringLiteral("update tabparam set ver_major = 12, ver_minor = 3, dias_validade_cotacao = 5, uf = 'SP', "
                           "nfce_uf_sefaz = 'SP', "
                           "nfce_ws_cons_prod = 'https://www.nfce.fazenda.sp.gov.br/consulta', "
                           "nfce_ws_cons_hom = 'https://www.homologacao.nfce.fazenda.sp.gov.br/consulta'"));
        ArquivoBoleto = FPastaEstacao.Arquivo(QStringLiteral("BoletoFR.fr3"));
        QdTeste::GravarArquivo(ArquivoBoleto, "<report/>");
        QdTeste::GravarArquivo(
            ArquivoConfig,
            "[Estacao]\r\nID=1\r\n[Data Location]\r\nfazer_bck_aosair=0\r\n[Boletos]\r\nArquivoBoletoFastReport=" +
                ArquivoBoleto.toUtf8() + "\r\n");
        LiberarLocalConfig();
        Config->RecarregarParametros();
        // The save tests the right to the settings again.
        NovoUsuario(90, QStringLiteral("GERENTE"));
        Logar(90);
    }

    // A logon of a user holding the right to the settings ("OPCOES").
    TUsuarios& Logar(int Codigo) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                "values (:c, 'OPCOES', 'T') matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("c"), Codigo}});
        return TBancoConfiguracoes::Logar(Codigo);
    }

    bool Existe(const QString& Tabela) {
        return !Consultar(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :t"),
                          {{QStringLiteral("t"), Tabela}})
                    .isEmpty();
    }
    QVariant Coluna(const QString& Nome) {
        return Consultar(QStringLiteral("select ") + Nome +
                         QStringLiteral(" from tabparam where acodempresa = '1'"))[0][0];
    }
    void Ajustar(const QString& Atribuicoes) {
        Executar(QStringLiteral("update tabparam set ") + Atribuicoes);
        Config->RecarregarParametros();
    }

    // Every column of the company row as "name=value" lines.
    QStringList DumpTabParam() {
        QStringList linhas;
        const auto colunas =
            Consultar(QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf "
                                     "where rf.rdb$relation_name = 'TABPARAM' order by rf.rdb$field_position"));
        QStringList nomes;
        for (const auto& c : colunas) nomes << c[0].toString();
        const auto linha = Consultar(QStringLiteral("select ") + nomes.join(u',') +
                                     QStringLiteral(" from tabparam order by acodempresa"));
        for (const auto& l : linha)
            for (int i = 0; i < nomes.size(); ++i) linhas << nomes[i] + u'=' + l[i].toString();
        return linhas;
    }
    QString ArquivoBoleto;
    QdTeste::TCaixasRoteirizadas Caixas;

    static TFormPtr<TfrmDlgConfiguracoes> Criar() {
        return TFormPtr<TfrmDlgConfiguracoes>(TForm::Create<TfrmDlgConfiguracoes>());
    }
    static void Clicar(TForm& Form, const char* Botao) {
        Form.findChild<TztButton*>(QString::fromLatin1(Botao))->Click();
    }
    static void Ok(TForm& Form) { Clicar(Form, "btnOk"); }

    // The pages a supervisor sees.
    static void ComoSupervisor(TfrmDlgConfiguracoes& Form) {
        for (const char* chave : {"ExibirAbaGeral", "ExibirAbaPreferencias", "ExibirAbaVendas", "ExibirAbaFaturamento",
                                  "ExibirAbaFinanceiro", "ExibirAbaEmail"})
            Form.Abas()->SetBoolean(QString::fromLatin1(chave), true);
        Form.FormShow();
    }

    QByteArray DumpEstacao() {
        QFile f(ArquivoConfig);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
