#include "repComandaGarantia.h"

#include <MessageHook.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <uImpressoraRaw.h>
#include <uUtilidadesImpressao.h>

#include <QFontMetricsF>

namespace repComandaGarantia_impl {

constexpr qreal FonteComanda = 10;
constexpr qreal AlturaVia = 460;

}  // namespace repComandaGarantia_impl

namespace rcg = repComandaGarantia_impl;

TqrComandaGarantia::TqrComandaGarantia(bool Copia) {
    SetTitulo(QStringLiteral("COMANDA DE GARANTIA"));
    UsarTransacaoRO(qryDados);
    qrbComanda = AddBand(rbDetail, Copia ? 2 * rcg::AlturaVia : rcg::AlturaVia, QStringLiteral("qrbComanda"));
    qrbComanda->ForceNewPage = true;
    Via(0);
    if (Copia) Via(rcg::AlturaVia);
}

// One copy of the ticket from Topo: the company, the part, the defect, the
// customer and the purchase; long texts are cut to their boxes.
void TqrComandaGarantia::Via(qreal Topo) {
    TQRBand& b = *qrbComanda;
    const QFont normal = FonteRelatorio(rcg::FonteComanda);
    const QFont negrito = FonteRelatorio(rcg::FonteComanda, true);
    const auto rotulo = [&](const char* Texto, qreal Left, qreal Top, qreal Width) {
        b.AddLabel(QString::fromUtf8(Texto), Left, Topo + Top, Width)->Font = negrito;
    };
    const auto campo = [&](const char* Campo, qreal Left, qreal Top, qreal Width, const char* Mascara = nullptr) {
        TQRDBText* t = b.AddDBText(qryDados, QString::fromLatin1(Campo), Left, Topo + Top, Width);
        t->Font = normal;
        if (Mascara) t->Mask = QString::fromLatin1(Mascara);
        return t;
    };
    const auto texto = [&](std::function<QString()> Valor, qreal Left, qreal Top, qreal Width) {
        TQRExpr* e = b.AddExpr([Valor, normal, Width] { return QVariant(Encurtar(Valor(), normal, Width)); }, Left,
                               Topo + Top, Width);
        e->Font = normal;
    };
    const auto f = [this](const char* Campo) {
        return [this, Campo] { return qryDados.FieldByName(QString::fromLatin1(Campo)).AsString().trimmed(); };
    };

    b.AddShape(qrsRectangle, 0, Topo + 2, 718, rcg::AlturaVia - 12);
    TQRLabel* titulo = b.AddLabel(QStringLiteral("COMANDA DE GARANTIA"), 0, Topo + 8, 718);
    titulo->Font = FonteRelatorio(14, true);
    titulo->Alignment = Qt::AlignHCenter;
    campo("EMP_RAZAO", 10, 32, 460)->Font = negrito;
    texto([this] {
        return QStringLiteral("%1, %2 - %3 - %4")
            .arg(qryDados.FieldByName(QStringLiteral("EMP_ENDERECO")).AsString().trimmed())
            .arg(qryDados.FieldByName(QStringLiteral("EMP_NUMERO")).AsString())
            .arg(qryDados.FieldByName(QStringLiteral("EMP_BAIRRO")).AsString().trimmed(),
                 qryDados.FieldByName(QStringLiteral("EMP_CIDADE")).AsString().trimmed());
    }, 10, 48, 460);
    texto([this] {
        return QStringLiteral("Fone: %1  Fax: %2")
            .arg(qryDados.FieldByName(QStringLiteral("EMP_FONE")).AsString().trimmed(),
                 qryDados.FieldByName(QStringLiteral("EMP_FAX")).AsString().trimmed());
    }, 10, 64, 460);
    rotulo("OCORRÊNCIA:", 500, 32, 100);
    campo("RETIRADA_ID", 602, 32, 100, "000000");
    b.AddShape(qrsHorLine, 0, Topo + 84, 718, 1);

    rotulo("NOSSO CÓDIGO", 10, 92, 150);
    rotulo("QUANTIDADE", 170, 92, 100);
    rotulo("Nº ORIGINAL/REFERÊNCIA", 280, 92, 430);
    campo("ACODPRODUTO", 10, 108, 150);
    campo("QT_RETIRADA", 170, 108, 100, "#,##0.###");
    texto(f("AREFERENCIA"), 280, 108, 430);
    rotulo("DESCRIÇÃO", 10, 132, 540);
    rotulo("MARCA", 560, 132, 150);
    texto(f("ADESCRICAO"), 10, 148, 540);
    texto(f("ARAZAOSOCIAL"), 560, 148, 150);
    rotulo("DEFEITO ALEGADO", 10, 172, 700);
    // The second line goes on from where the first one was cut.
    texto([this, normal] { return Encurtar(qryDados.FieldByName(QStringLiteral("OBS")).AsString().simplified(), normal, 700); },
          10, 188, 700);
    texto([this, normal] {
        const QString obs = qryDados.FieldByName(QStringLiteral("OBS")).AsString().simplified();
        return obs.mid(Encurtar(obs, normal, 700).size()).trimmed();
    }, 10, 204, 700);
    rotulo("JUSTIFICATIVA", 10, 228, 700);
    texto(f("JUSTIFICATIVA"), 10, 244, 700);
    rotulo("DATA DO PROCEDIMENTO", 10, 268, 200);
    rotulo("TIPO DE COMPRA", 220, 268, 200);
    rotulo("Nº PEDIDO", 430, 268, 120);
    rotulo("DATA DA COMPRA", 560, 268, 150);
    campo("DATA_LANC", 10, 284, 200, "dd/mm/yyyy hh:nn");
    campo("FORMA_PGTO", 220, 284, 200);
    campo("PEDIDO_NUMERO", 430, 284, 120);
    campo("PEDIDO_DATA", 560, 284, 150, "dd/mm/yyyy");
    rotulo("CLIENTE", 10, 308, 700);
    texto(f("ANOME"), 10, 324, 700);
    b.AddShape(qrsHorLine, 0, Topo + 350, 718, 1);
    rotulo("O SETOR RESPONSÁVEL RECEBEU DE", 10, 360, 260);
    texto(f("ANOME"), 275, 360, 435);
    b.AddLabel(QStringLiteral("as peças acima descritas para posterior processo de Garantia."), 10, Topo + 378, 700)
        ->Font = normal;
    b.AddShape(qrsHorLine, 200, Topo + 440, 320, 1);
    TQRLabel* assinatura = b.AddLabel(QStringLiteral("Assinatura"), 200, Topo + 444, 320);
    assinatura->Font = normal;
    assinatura->Alignment = Qt::AlignHCenter;
}

QString TqrComandaGarantia::Encurtar(const QString& Texto, const QFont& Fonte, qreal Largura) {
    const QFontMetricsF medida(Fonte);
    QString t = Texto;
    while (!t.isEmpty() && medida.horizontalAdvance(t) > Largura) t.chop(1);
    return t;
}

void TqrComandaGarantia::Preparar(int LinhaId) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select i.id, i.retirada_id, i.acodproduto, i.qt_retirada, p.areferencia, p.adescricao, f.arazaosocial, "
        "cast(e.observacoes as varchar(4000)) obs, e.justificativa, e.data_lanc, c.anome, i.pedidoid pedido_numero, "
        "(select first 1 pe.dataemissao from pedidos pe\n"
        " where pe.numero = i.pedidoid and pe.acodempresa = e.acodempresa) pedido_data, "
        "(select first 1 fp.descricao from pedidos pe left join formas_pgto fp on (pe.formapgto = fp.codigo) "
        "where pe.numero = i.pedidoid and pe.acodempresa = e.acodempresa) forma_pgto, "
        "emp.arazaosocial emp_razao, emp.aendereco emp_endereco, emp.nnumero emp_numero, emp.abairro emp_bairro, "
        "emp.acidade emp_cidade, emp.afone emp_fone, emp.afax emp_fax\n"
        "from estoque_retiradas_items i\n"
        "inner join estoque_retiradas e on (e.id = i.retirada_id)\n"
        "left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa)\n"
        "left join fornecedor f on (f.acodfornecedor = i.fabricante_id)\n"
        "left join cliente c on (c.acodcliente = e.cliente_id)\n"
        "left join cademp emp on (emp.acodemp = e.acodempresa)\n"
        "where i.id = :id"));
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(LinhaId);
}

void TqrComandaGarantia::ImprimirOcorrencia(int Id) {
    if (Printer().Printers().isEmpty()) {
        MessageBox(QStringLiteral("Não há nenhuma impressora instalada. Deseja tentar novamente?"),
                   QStringLiteral("Garantia"), MB_OK | MB_ICONWARNING);
        return;
    }
    IConsultaPtr linhas = ConsultaFactory->NovaConsulta();
    linhas->GetSQL().SetText(QStringLiteral("select id from estoque_retiradas_items where retirada_id = :id order by id"));
    linhas->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    linhas->Open();
    for (; !linhas->Eof(); linhas->Next()) {
        const bool copia = MessageBox(QStringLiteral("Deseja imprimir cópia?"), QStringLiteral("Garantia"),
                                      MB_YESNO | MB_ICONQUESTION) == IDYES;
        TqrComandaGarantia comanda(copia);
        comanda.Preparar(linhas->Fields()[0].AsInteger());
        ConfigurarImpressoraRelatorio(comanda, GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao());
        if (GetLocalConfig().ImpressoraRelatorios().GetPreVisualizar())
            comanda.PreviewModal();
        else
            comanda.Print();
    }
}
