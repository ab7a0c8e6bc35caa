// The receivables' printed documents on the screens' fixture database: the
// company LOJA EXEMPLO (interest 3 % a month, fine 2 %), the demo store's
// form rows "888", "889" and "901", a company customer (7) and a person (9)
// with two addresses, three titles, and the station's printers captured.
#pragma once

#include "BancoReceber.h"

#include <Cp1252.h>
#include <QdTesting.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <uImpressoraRaw.h>

#include <QFile>
#include <QRegularExpression>

#include <memory>
#include <optional>

class TBancoDocumentosReceber : public TBancoReceber {
protected:
    TBancoDocumentosReceber() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, acgf, aendereco, "
                                "nnumero, abairro, acidade, auf, acep, afone) values ('1', 'LOJA EXEMPLO COMÉRCIO "
                                "LTDA', 'LOJA EXEMPLO', '11222333000181', '061234567', 'RUA DAS FLORES', 100, "
                                "'CENTRO', 'FORTALEZA', 'CE', '60000000', '(85) 3333-4444')"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        Ajustar(QStringLiteral("njurosmora"), 3);
        Ajustar(QStringLiteral("npercmulta"), 2);
        FormulariosDemo();
        Executar(QStringLiteral("update cliente set atipo = 'J', acgc = '11444777000161', acgf = '069876543', "
                                "aendereco = 'AV. BEIRA MAR 500', abairro = 'MEIRELES', acidade = 'FORTALEZA', auf = "
                                "'CE', acep = '60165121', afone = '(85) 3222-1111', aendereco2 = 'RUA DO PORTO 12', "
                                "abairro2 = 'MUCURIPE', acidade2 = 'FORTALEZA', auf2 = 'CE', acep2 = '60180000' "
                                "where acodcliente = 7"));
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, acpf, arg, "
                                "aendereco, abairro, acidade, auf, acep, aendereco2, abairro2, acidade2, auf2, acep2) "
                                "values (9, 'JOSÉ DA CONCEIÇÃO', '1', 'N', 'F', '52998224725', '2001009', "
                                "'RUA SÃO JOÃO 45', 'JACARECANGA', 'FORTALEZA', 'CE', '60010000', "
                                "'SÍTIO BOA ESPERANÇA', 'ZONA RURAL', 'CAUCAIA', 'CE', '61600000')"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, valor_contabil) "
                                "values (5001, '1', 4711, 2500)"));
        Titulo(101, 7, "000101", "A", 1000, "2027-02-17", 5001,
               "ENTREGA NO DEPOSITO DOS FUNDOS; CONFERIR AS CAIXAS NA CHEGADA E AVISAR O SETOR DE COMPRAS QUALQUER "
               "AVARIA NA MERCADORIA RECEBIDA");
        Titulo(102, 9, "000102", "B", 123456.78, "2027-03-05", QVariant(), "PAGAMENTO EM ESPECIE");
        Titulo(103, 9, "000103", "C", 80.5, "2027-04-05", QVariant(), "");
        GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("EPSON LX-300"));
    }
    ~TBancoDocumentosReceber() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }

    // The demo store's rows "888", "889" and "901", from its demo file.
    void FormulariosDemo() {
        QFile arquivo(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/157_documentos_receber.sql"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        QString sql;
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n')))
            if (!linha.startsWith(QStringLiteral("--"))) sql += linha + QLatin1Char('\n');
        for (const QString& comando : sql.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty()) Executar(comando);
    }

    void Titulo(int Id, int Cliente, const char* Documento, const char* Parcela, double Valor, const char* Vencto,
                const QVariant& Nota, const char* Obs, const char* Banco = "001") {
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, acodempresa, "
                                "venda_id, observacao, aobs_adicional, banco) values (:id, :doc, :p, 'D', :c, "
                                "'2026-12-01', :v, :v, 'A', 'O', :n, :n, 0, 0, 0, 0, 0, '1', :nota, :o, :ad, :b)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("doc"), QString::fromLatin1(Documento)},
                  {QStringLiteral("p"), QString::fromLatin1(Parcela)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("n"), Valor},
                  {QStringLiteral("nota"), Nota},
                  {QStringLiteral("o"), QString::fromUtf8(Obs)},
                  {QStringLiteral("ad"), QStringLiteral("REFERENTE AO CONTRATO %1").arg(Id)},
                  {QStringLiteral("b"), QString::fromLatin1(Banco)}});
    }

    // The bank row the pre-printed duplicates of titles of bank "001" use.
    void BancoComPosicoes() {
        Executar(QStringLiteral(
            "insert into bancos (acodbanco, adescricao, slindatadocbloq, scoldatadocbloq, slinvencbloq, scolvencbloq, "
            "slinvalorbloq, scolvalorbloq, slindocbloq, scoldocbloq, slinespdocbloq, scolespdocbloq, slinobservacoes, "
            "scolobservacoes, slinsacado, scolsacado, slinextensocheq, scolextensocheq, amsgprotesto, aoutramsg1) "
            "values ('001', 'BANCO DO BRASIL', 3, 50, 6, 66, 6, 54, 6, 30, 6, 42, 9, 2, 12, 10, 19, 6, "
            "'PROTESTAR APÓS 5 DIAS', 'NÃO RECEBER APÓS 30 DIAS')"));
    }

    // The text of the raw job as a page shows it: control codes and form
    // feeds stripped, lines as printed.
    static QString Texto(const QByteArray& Job) {
        QString t = Cp1252::Decode(Job);
        static const QRegularExpression escape(QStringLiteral("\x1B(\\(s\\d+H|[@OGH2]|[0]|x.|P.|C.)"));
        t.remove(escape);
        return t;
    }

    // The forms as the print head leaves them: one list of lines per form
    // (a form feed starts the next), a line feed moving down, a carriage
    // return back to column 0, a text struck over another keeping its
    // non-blank characters.
    static QList<QStringList> Formularios(const QByteArray& Job) {
        QList<QStringList> formularios{{QString()}};
        int linha = 0, coluna = 0;
        for (QChar ch : Texto(Job)) {
            QStringList& f = formularios.last();
            if (ch == QLatin1Char('\n')) {
                ++linha;
                while (f.size() <= linha) f << QString();
            } else if (ch == QLatin1Char('\r')) {
                coluna = 0;
            } else if (ch == QLatin1Char('\f')) {
                formularios << QStringList{QString()};
                linha = 0;
            } else {
                QString& l = f[linha];
                if (l.size() <= coluna) l = l.leftJustified(coluna + 1);
                if (ch != QLatin1Char(' ')) l[coluna] = ch;
                ++coluna;
            }
        }
        for (QStringList& f : formularios)
            for (QString& l : f)
                while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        return formularios;
    }

    TCapturaImpressao Impressao{{QStringLiteral("EPSON LX-300"), QStringLiteral("HP LASER")},
                                QStringLiteral("HP LASER")};
    QdTeste::TCaixasRoteirizadas Caixas;
    std::unique_ptr<TEmpresas> FEmpresas;
};
