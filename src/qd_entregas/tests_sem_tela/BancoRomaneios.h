// The fixture of the packing slips: company 1's header, customer 2 with an
// account (balance 350,25, limit 1500), supplier 5, seller 7, twenty products
// and outbound notes written behind the objects' back; the station's slip
// printer is "Captura".
#pragma once

#include "BancoEntregas.h"

#include <Cp1252.h>
#include <uImpressoraRaw.h>

#include <QStringList>

class TBancoRomaneios : public TBancoEntregas {
protected:
    TBancoRomaneios() {
        Executar(QStringLiteral("update cademp set anomefantasia = 'FERRAGENS SÃO JOÃO', "
                                "afone = '1932321000' where acodemp = '1'"));
        Executar(QStringLiteral("update cliente set acpf = '12345678909', aapelido = 'MARIA', afone = '19991234567', "
                                "aponto_referencia = 'AO LADO DA PADARIA', acgf = 'ISENTO', nnumero = 120 where acodcliente = 2"));
        Executar(QStringLiteral("insert into contas (id, nome, cliente_id, saldo, limite, acodempresa) values "
                                "(70, 'MARIA', 2, 350.25, 1500, '1')"));
        NovoFornecedor(5, QStringLiteral("PARAFUSOS DO SUL LTDA"));
        NovoVendedor(7, "V");
        for (int p = 1; p <= 20; ++p)
            Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                    "aunidade, icodforn) values (:c, '1', :c, :d, :r, 'UN', 5)"),
                     {{QStringLiteral("c"), p},
                      {QStringLiteral("d"), QStringLiteral("PARAFUSO SEXTAVADO Nº %1").arg(p)},
                      {QStringLiteral("r"), QStringLiteral("PS-%1").arg(p)}});
        Estacao(QStringLiteral("Captura"));
    }

    // The station's slip printer.
    void Estacao(const QString& Impressora) {
        LiberarLocalConfig();
        QdTeste::GravarArquivo(ArquivoConfig, "[ImpressoraOrcamento]\r\nNome_Imp_Padrao=" + Impressora.toLatin1() +
                                                  "\r\n[Dispositivos]\r\nUsarCodBarras=False\r\n");
    }

    // An outbound note of Linhas lines to customer Cliente (0: a consumer).
    void Nota(int Id, int Linhas, int Cliente = 2, const char* Tipo = "S") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, especie, documento, astatus, dvenda, "
                                "dentsaid, acodcliente, anomecliente, cfop, acodvendedor, aobservacao, valor_contabil, "
                                "nvalordesc, lromaneio_impresso) values (:id, '1', :t, '55', 'N', :doc, 'E', "
                                "'2026-12-14 10:00', '2026-12-14', :c, :n, '5102', 7, 'PEDIDO 1234', 1234.5, 10, 'F')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("doc"), 4000 + Id},
                  {QStringLiteral("c"), Cliente == 0 ? QVariant() : QVariant(Cliente)},
                  {QStringLiteral("n"), Cliente == 0 ? QStringLiteral("CONSUMIDOR") : QStringLiteral("MARIA APARECIDA")}});
        for (int i = 1; i <= Linhas; ++i)
            Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, npercdesc, "
                                    "npercipi, nvalordesc, astatus) values (:id, :i, :p, :q, 12.5, 10, 5, 1.25, 'E')"),
                     {{QStringLiteral("id"), Id},
                      {QStringLiteral("i"), i},
                      {QStringLiteral("p"), QString::number(i)},
                      {QStringLiteral("q"), i % 2 ? 1.5 : 2.0}});
    }

    bool Marcada(int Id) {
        return Consultar(QStringLiteral("select lromaneio_impresso from notas where id = :id"),
                         {{QStringLiteral("id"), Id}})
                   .value(0)[0]
                   .toString() == QLatin1String("T");
    }
    int Logs() {
        return Consultar(QStringLiteral("select count(*) from log_sys where observacoes starting with 'Romaneio'"))
            .value(0)[0]
            .toInt();
    }

    // The printed lines of each page, as the printer's head moves: a form
    // feed starts a page, line feeds move down, a carriage return goes back
    // to the margin and what follows overprints.
    static QList<QStringList> Paginas(const QByteArray& Bytes) {
        QList<QStringList> paginas{QStringList{QString()}};
        int coluna = 0;
        for (const char c : Cp1252::Decode(Bytes).toLatin1()) {
            QStringList& linhas = paginas.last();
            if (c == '\f') {
                paginas.append(QStringList{QString()});
                coluna = 0;
            } else if (c == '\n') {
                linhas.append(QString());
            } else if (c == '\r') {
                coluna = 0;
            } else if (c == '\x1b') {
                continue;
            } else if (uchar(c) >= 0x20) {
                QString& l = linhas.last();
                if (l.size() <= coluna) l += QString(coluna - l.size() + 1, u' ');
                if (c != ' ' || l[coluna] == u' ') l[coluna] = QLatin1Char(c);
                ++coluna;
            }
        }
        return paginas;
    }
};
