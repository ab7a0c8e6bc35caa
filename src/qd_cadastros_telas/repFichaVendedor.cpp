#include "repFichaVendedor.h"

#include <Math.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <QApplication>

namespace repFichaVendedor_impl {

constexpr qreal Largura = 718;
constexpr qreal AlturaLinha = 16;

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(11, Negrito);
    return l;
}

// A document number in its mask; blank stays blank.
QString Documento(const QString& Mascara, const QString& Numero) {
    return Numero.trimmed().isEmpty() ? QString() : AplicarMascara(Mascara, Numero.trimmed());
}

QString Endereco(const QString& Logradouro, const TField& Numero) {
    const QString rua = Logradouro.simplified();
    return Numero.IsNull() || rua.isEmpty() ? rua : rua + QStringLiteral(", ") + Numero.AsString();
}

}  // namespace repFichaVendedor_impl

TqrFichaVendedor::TqrFichaVendedor() {
    using namespace repFichaVendedor_impl;
    TQRBand* cabecalho = AddBand(rbColumnHeader, 22, QStringLiteral("ColumnHeaderBand1"));
    Rotulo(*cabecalho, QStringLiteral("DADOS CADASTRAIS DO VENDEDOR / CORRETOR"), 0, 3, Largura, true)->Alignment =
        Qt::AlignHCenter;
    cabecalho->AddShape(qrsHorLine, 0, 20, Largura, 1);
    DetailBand1 = AddBand(rbDetail, 12 * AlturaLinha + 8, QStringLiteral("DetailBand1"));
    DetailBand1->BeforePrint = [this](TQRBand&, bool&) { DetailBand1BeforePrint(); };
    const struct {
        const char* Rotulo;  // UTF-8
        const char* Coluna;
        qreal Left, Linha, LeftValor, Largura;
    } campos[] = {
        {"CODIGO:", "ACODVENDEDOR", 0, 0, 70, 40},
        {"NOME:", "ANOME", 120, 0, 170, 370},
        {"APELIDO:", "AAPELIDO", 0, 1, 80, 200},
        {"TIPO:", "ATIPO_VENDEDOR", 300, 1, 350, 100},
        {"TIPO DE PESSOA:", "ATIPO", 460, 1, 590, 128},
        {"ENDEREÇO:", "AENDERECO", 0, 2, 90, 628},
        {"BAIRRO:", "ABAIRRO", 0, 3, 70, 250},
        {"CIDADE:", "ACIDADE", 330, 3, 400, 318},
        {"UF:", "AUF", 0, 4, 30, 40},
        {"CEP:", "ACEP", 120, 4, 160, 100},
        {"FONE:", "AFONE", 300, 4, 350, 150},
        {"CONTATO:", "ACONTATO", 0, 5, 80, 300},
        {"DATA DE NASCIMENTO:", "DATA_NASC", 400, 5, 570, 148},
        {"COMISSAO:", "NCOMISSAO", 0, 6, 90, 60},
        {"CONTA:", "CONTA_ID", 200, 6, 260, 80},
        {"COD CORRETOR:", "ACODCORRETOR", 400, 6, 520, 80},
        {"CPF:", "ACPF", 0, 7, 40, 140},
        {"RG:", "ARG", 200, 7, 230, 150},
        {"CNPJ:", "ACGC", 400, 7, 450, 160},
        {"CGF:", "ACGF", 0, 8, 45, 150},
        {"E-MAIL:", "AEMAIL", 200, 8, 265, 453},
        {"ENDEREÇO NA WEB:", "ASITE", 0, 9, 150, 568},
        {"OBSERVAÇÕES:", "OBSERVACOES", 0, 10, 120, 598},
    };
    for (const auto& c : campos) {
        Rotulo(*DetailBand1, QString::fromUtf8(c.Rotulo), c.Left, 2 + c.Linha * AlturaLinha, 0, true);
        FCampos << qMakePair(QString::fromLatin1(c.Coluna),
                             Rotulo(*DetailBand1, QString(), c.LeftValor, 2 + c.Linha * AlturaLinha, c.Largura));
    }
    // Long observations take the lines they need.
    TQRLabel* observacoes = FCampos.last().second;
    observacoes->WordWrap = true;
    observacoes->AutoStretch = true;
    qrlInativo = Rotulo(*DetailBand1, QString(), 518, 2, 200, true);
    qrlInativo->Alignment = Qt::AlignRight;
    qrlInativo->Color = Qt::red;
}

void TqrFichaVendedor::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("select * from vendedores where acodvendedor = :acodvendedor"));
    qryDados.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Codigo);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrFichaVendedor::DetailBand1BeforePrint() {
    using namespace repFichaVendedor_impl;
    const auto texto = [this](const char* Coluna) {
        return qryDados.FieldByName(QLatin1String(Coluna)).AsString().trimmed();
    };
    qrlInativo->Caption = texto("INATIVO") == u"F" ? QString() : QStringLiteral("VENDEDOR INATIVO");
    for (const auto& [coluna, valor] : FCampos) {
        const TField& campo = qryDados.FieldByName(coluna);
        if (coluna == u"ACODVENDEDOR")
            valor->Caption = FormatFloat(QStringLiteral("00"), campo.AsInteger());
        else if (coluna == u"ATIPO_VENDEDOR")
            valor->Caption = texto("ATIPO_VENDEDOR") == u"V" ? QStringLiteral("VENDEDOR") : QStringLiteral("CORRETOR");
        else if (coluna == u"ATIPO")
            valor->Caption = texto("ATIPO") == u"J" ? QStringLiteral("JURIDICA") : QStringLiteral("FISICA");
        else if (coluna == u"NCOMISSAO")
            valor->Caption = campo.IsNull() ? QString() : FormatFloat(QStringLiteral("00"), campo.AsFloat()) + u'%';
        else if (coluna == u"AENDERECO")
            valor->Caption = Endereco(campo.AsString(), qryDados.FieldByName(QStringLiteral("NNUMERO")));
        else if (coluna == u"DATA_NASC")
            valor->Caption = campo.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo.AsDateTime());
        else if (coluna == u"ACPF")
            valor->Caption = Documento(QStringLiteral("###.###.###-##;0"), campo.AsString());
        else if (coluna == u"ACGC")
            valor->Caption = Documento(QStringLiteral("##.###.###/####-##;0"), campo.AsString());
        else if (coluna == u"ACEP")
            valor->Caption = Documento(QStringLiteral("#####-###;0; "), campo.AsString());
        else if (coluna == u"OBSERVACOES")
            valor->Caption = campo.AsString().trimmed();
        else
            valor->Caption = campo.AsString().simplified();
    }
}

void TqrFichaVendedor::Visualizar(int Codigo) {
    auto relatorio = std::make_unique<TqrFichaVendedor>();
    relatorio->SetTitulo(QStringLiteral("FICHA DO VENDEDOR / CORRETOR"));
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->Codigo = Codigo;
    relatorio->PreviewModal();
    relatorio.reset();
    QApplication::processEvents();
}
