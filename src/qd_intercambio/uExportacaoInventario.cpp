#include "uExportacaoInventario.h"

#include <Cp1252.h>
#include <IBSQL.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uCelulaPlanilha.h>
#include <uVarConst.h>

#include <QDir>
#include <QSaveFile>

namespace uExportacaoInventario_impl {

// A text in a line whose fields are split at Separador and which has no
// quoting: the separator becomes the broken bar (or a comma for ";") and
// line breaks blanks, so the value keeps its place.
QString SemSeparador(const QString& Texto, QChar Separador) {
    QString s = Texto;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    return s.replace(Separador, Separador == u'|' ? QChar(0x00A6) : QChar(u','));
}

// A number as Formato writes it, with Separador for the decimals.
QString Numero(const QString& Formato, double Valor, QChar Separador) {
    return FormatFloat(Formato, Valor).replace(FormatSettings.DecimalSeparator, Separador);
}

// The quantity as its column reads: no trailing zeros.
QString Quantidade(double Valor, QChar Separador) {
    return FloatToStr(Valor).replace(FormatSettings.DecimalSeparator, Separador);
}

// A price or quantity the row lacks (older inventories kept only some) is 0.
double Real(const TIBSQL& Q, const char* Campo) {
    const QVariant valor = Q.FieldByName(QString::fromLatin1(Campo)).Value();
    return VarIsNull(valor) ? 0 : VarToFloat(valor);
}

}  // namespace uExportacaoInventario_impl

using namespace uExportacaoInventario_impl;

namespace ExportacaoInventario {

QString NomeArquivo(TFormatoExportacaoInventario Formato) {
    switch (Formato) {
        case TFormatoExportacaoInventario::CSV:
            return QStringLiteral("inventario.csv");
        case TFormatoExportacaoInventario::Texto:
            return QStringLiteral("inventario.txt");
        default:
            return QStringLiteral("inventario.qd");
    }
}

QString SqlItens(const TFiltroExportacaoInventario& Filtro) {
    QString sql = QStringLiteral(
        "select i.*, p.adescricao\r\n"
        "from inventarios_items i inner join produtos p on (p.acodempresa = i.acodempresa and "
        "i.acodproduto = p.acodproduto)\r\n"
        "where i.inventario_id = :inventario_id and i.acodempresa = :acodempresa\r\n");
    if (!Filtro.ProdutosInativos) sql += QStringLiteral("  and p.linativo = 'F'\r\n");
    if (!Filtro.ItensZerados) sql += QStringLiteral("  and i.quant > 0\r\n");
    if (!Filtro.TiposProduto.isEmpty() && Filtro.TiposProduto.size() < TTiposProduto::Count()) {
        QStringList marcas;
        for (int i = 0; i < Filtro.TiposProduto.size(); ++i) marcas << QStringLiteral(":tipo%1").arg(i);
        sql += QStringLiteral("  and p.tipoproduto in (") + marcas.join(u',') + QStringLiteral(")\r\n");
    }
    return sql + QStringLiteral("order by i.acodproduto");
}

QString Exportar(int InventarioId, const QString& Pasta, TFormatoExportacaoInventario Formato,
                 const TFiltroExportacaoInventario& Filtro) {
    const QString empresa = CodigoEmpresaAtual();
    const QString arquivo = QDir(QString(Pasta).replace(u'\\', u'/')).filePath(NomeArquivo(Formato));
    QStringList linhas;
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL cabecalho, itens;
        for (TIBSQL* q : {&cabecalho, &itens}) {
            q->SetDatabase(&Sessao.GetDatabase());
            q->SetTransaction(&Sessao.GetTransaction());
        }
        cabecalho.SQL().SetText(QStringLiteral("select id, descricao, data, observacoes from inventarios "
                                               "where id = :id and acodempresa = :acodempresa"));
        cabecalho.ParamByName(QStringLiteral("id")).SetAsInteger(InventarioId);
        cabecalho.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        cabecalho.ExecQuery();
        if (cabecalho.Eof())
            throw uAppCore::EValidationError(QStringLiteral("Escolha um invetário e tente novamente."));
        itens.SQL().SetText(SqlItens(Filtro));
        itens.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(InventarioId);
        itens.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        if (!Filtro.TiposProduto.isEmpty() && Filtro.TiposProduto.size() < TTiposProduto::Count())
            for (int i = 0; i < Filtro.TiposProduto.size(); ++i)
                itens.ParamByName(QStringLiteral("tipo%1").arg(i)).SetAsString(Filtro.TiposProduto[i]);
        itens.ExecQuery();

        if (Formato == TFormatoExportacaoInventario::Transferencia) {
            // Cut to the layout's sizes, or the file would not read back.
            const auto texto = [&](const char* Campo, int Tamanho) {
                return SemSeparador(VarToStr(cabecalho.FieldByName(QString::fromLatin1(Campo)).Value()), u'|')
                    .left(Tamanho);
            };
            linhas << QStringLiteral("CAB|1");
            // The importer's layout ends the header with the stock sector,
            // which an inventory does not have: the main one, 1, so that the
            // file written here reads back.
            linhas << QStringLiteral("INV|%1|%2|%3|1")
                          .arg(texto("descricao", 40),
                               FormatDateTime(QStringLiteral("yyyymmdd"),
                                              VarToDateTime(cabecalho.FieldByName(QStringLiteral("data")).Value())),
                               texto("observacoes", 80));
            for (; !itens.Eof(); itens.Next())
                linhas << QStringLiteral("IIV|%1|%2|%3|%4|%5|%6")
                              .arg(SemSeparador(itens.FieldByName(QStringLiteral("acodproduto")).AsString(), u'|'),
                                   Quantidade(Real(itens, "quant"), u'.'),
                                   Numero(QStringLiteral("0.0000"), Real(itens, "preco_compra"), u'.'),
                                   Numero(QStringLiteral("0.0000"), Real(itens, "preco_custo"), u'.'),
                                   Numero(QStringLiteral("0.0000"), Real(itens, "preco_contabil"), u'.'),
                                   Numero(QStringLiteral("0.00"), Real(itens, "preco_venda"), u'.'));
            linhas << QStringLiteral("TRA|%1").arg(linhas.size() + 1);
            return;
        }
        const bool csv = Formato == TFormatoExportacaoInventario::CSV;
        const QChar separador = csv ? u';' : u'|';
        const QChar decimal = FormatSettings.DecimalSeparator;
        const auto campo = [&](const QString& Texto) {
            return csv ? CelulaDelimitada(SemFormulaPlanilha(Texto)) : SemSeparador(SemFormulaPlanilha(Texto), u'|');
        };
        linhas << QStringList{QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Quant"),
                              QStringLiteral("Pr. Compra"), QStringLiteral("Pr. Custo"),
                              QStringLiteral("Pr. Contabil"), QStringLiteral("Pr. Venda")}
                      .join(separador);
        for (; !itens.Eof(); itens.Next())
            linhas << QStringList{campo(itens.FieldByName(QStringLiteral("acodproduto")).AsString()),
                                  campo(itens.FieldByName(QStringLiteral("adescricao")).AsString()),
                                  Quantidade(Real(itens, "quant"), decimal),
                                  Numero(QStringLiteral("0.0000"), Real(itens, "preco_compra"), decimal),
                                  Numero(QStringLiteral("0.0000"), Real(itens, "preco_custo"), decimal),
                                  Numero(QStringLiteral("0.0000"), Real(itens, "preco_contabil"), decimal),
                                  Numero(QStringLiteral("0.00"), Real(itens, "preco_venda"), decimal)}
                          .join(separador);
    });
    QByteArray bytes;
    for (const QString& l : linhas) bytes += Cp1252::Encode(l) + "\r\n";
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\". Verifique se a pasta existe "
                                                  "e se você tem permissão para gravar nela."),
                                   {arquivo}));
    return arquivo;
}

}  // namespace ExportacaoInventario
