#include "fmLanNFeSaiDevCompra.h"

#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmRegioes.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uNFe_Util.h>
#include <ztFunc.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace fmLanNFeSaiDevCompra_impl {

[[noreturn]] void Recusar(const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); }

}  // namespace fmLanNFeSaiDevCompra_impl

using namespace fmLanNFeSaiDevCompra_impl;

TfrmLanNFeSaiDevCompra::TfrmLanNFeSaiDevCompra(QWidget* Owner) : TfrmCustomLanNotaFiscalSai(Owner) {
    DireitoSaida = QStringLiteral("LAN_NF_DEV_CPA");
    setObjectName(QStringLiteral("frmLanNFeSaiDevCompra"));
    SetCaption(QString::fromUtf8("Lançamento de NFe de devolução de COMPRA"));
    edtSerie->setMaxLength(3);
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == edtCodParticipante) r->setText(QStringLiteral("Emitente:"));
    PintarSomenteLeitura(edtCodParticipante, false);
    PintarSomenteLeitura(edtCodMunicipio, false);
}

TfrmLanNFeSaiDevCompra::~TfrmLanNFeSaiDevCompra() = default;

QString TfrmLanNFeSaiDevCompra::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo = '04' order by atipo, id");
}

QString TfrmLanNFeSaiDevCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS SAÍDA - DEVOLUÇÃO DE COMPRA");
}

void TfrmLanNFeSaiDevCompra::NovaNotaSaida() {
    TfrmCustomLanNotaFiscalSai::NovaNotaSaida();
    cdsDados.FieldByName(QStringLiteral("is_venda")).SetAsString(QStringLiteral("F"));
    cdsDados.FieldByName(QStringLiteral("emitida")).SetAsString(QStringLiteral("F"));
}

void TfrmLanNFeSaiDevCompra::NovoLancamento() {
    TfrmCustomLanNotaFiscalSai::NovoLancamento();
    AtualizarDadosParticipante(-1);
}

void TfrmLanNFeSaiDevCompra::ValidarCabecalho() {
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    auto marcar = [this](std::initializer_list<QWidget*> Caixas) {
        for (QWidget* c : Caixas) Destacar(c);
    };
    QWidget* foco = focusWidget();
    if (foco && (foco == edtNumNota || foco == edtSerie)) focusNextChild();
    if (ExisteNota(GetCodParticipante(), GetModelo(), GetNumero(), GetSerie())) {
        marcar({edtNumNota});
        Recusar("Esse documento ja foi lançado.");
    }
    ValidarNumero();
    if (GetSerie().trimmed().isEmpty()) {
        marcar({edtSerie});
        Recusar("Série do documento inválida.");
    }
    if (h("dvenda").IsNull()) {
        marcar({edtDataEmissao});
        Recusar("Informe a data de emissão do documento.");
    }
    if (h("dentsaid").IsNull()) {
        marcar({edtDataEntSai});
        Recusar("Informe a data de entrada/saída do documento.");
    }
    const QString cfop = h("cfop").AsString().trimmed();
    if (cfop.isEmpty()) {
        marcar({edtCFOP, edtDescCFOP});
        Recusar("CFOP inválido. Digite o CFOP corretamente");
    }
    ValidarEndereco();
    if (TCFOP::EhEntrada(cfop)) {
        marcar({edtCFOP, edtDescCFOP});
        Recusar("CFOP de entrada para nota de saída não é permitido");
    }
    if (!TCFOP::EhDevolucaoSaida(cfop)) Recusar("Somente CFOP de devolução de compra/saída é permitido");
    ValidarParticipante();
    if (GetNumero().trimmed().isEmpty()) Recusar("O campo documento é requerido");
    const QString especie = h("especie").AsString().trimmed();
    if (especie.isEmpty()) Recusar("O campo espécie é requerido");
    const QString status = h("astatus").AsString();
    if (status != QStringLiteral("E") && status != QStringLiteral("T")) Recusar("O status informado não é válido");
    const double emissao = h("dvenda").AsDateTime().Value();
    const double saida = h("dentsaid").AsDateTime().Value();
    if (std::floor(emissao) - std::floor(saida) > 0.001)
        Recusar("A data de emissão não pode ser maior que a data de entrada/saída.");
    // Every species: the digits by model.
    const QString modelo = h("modelo").AsString().trimmed();
    const bool eletronica = modelo == QStringLiteral("55") || modelo == QStringLiteral("1B");
    const int numero = int(GetNumero().size()), serie = int(GetSerie().size());
    if (eletronica ? numero < 9 : numero != 6)
        Recusar("Qtde de dígitos do número do documento incompatível com o modelo");
    if (eletronica ? serie < 3 : serie != 1) Recusar("Qtde de dígitos da série do documento incompatível com o modelo");
    const QString chave = h("chave_acesso").AsString().trimmed();
    if (modelo.contains(QStringLiteral("55")) && chave.isEmpty())
        Recusar("Nota Fiscal Eletronica/Avulsa sem Chave de Acesso");
    ValidarSerie();
    if (saida < emissao) Recusar("Data de emissão posterior à data de entrada/saída");
    const bool compativel =
        (especie == QStringLiteral("R") && modelo == QStringLiteral("00")) ||
        (especie == QStringLiteral("N") && QStringList{"01", "02", "55", "1B"}.contains(modelo)) ||
        (especie == QStringLiteral("C") && modelo == QStringLiteral("37")) ||
        (especie != QStringLiteral("R") && especie != QStringLiteral("N") && especie != QStringLiteral("C"));
    if (!compativel) Recusar("Espécie incompatível com o modelo do documento");
    const QString tipo = h("tipo").AsString();
    if ((tipo == QStringLiteral("E") && cfop > QStringLiteral("5000")) ||
        (tipo == QStringLiteral("S") && cfop < QStringLiteral("5000")))
        Recusar("CFOP incompatível com a operação (tipo)");
    if (chave.isEmpty()) return;
    QString codUF;
    TRegioes::ObterCodUF(h("auf").AsString().trimmed(), codUF);
    if (codUF.trimmed().isEmpty()) Recusar("O código da UF no cadastro de regiões não foi informado");
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from notas where chave_acesso = :chave"));
    q->Params().ParamByName(QStringLiteral("chave")).SetAsString(chave);
    q->Open();
    if (q->Fields()[0].AsInteger() > 0) {
        marcar({edtChaveAcesso});
        Recusar("Já existe um documento cadastrado com essa chave de acesso");
    }
    TChaveAcesso objeto(chave);
    objeto.Validar();
    objeto.ValidarDataEmissao(h("dvenda").AsDateTime());
    objeto.ValidarModelo(modelo);
    objeto.ValidarSerie(GetSerie());
    objeto.ValidarNumero(GetNumero());
    if (objeto.GetCNPJ() != SomenteNumeros(h("acgc").AsString()))
        Recusar("O CNPJ do participante informado não corresponde ao CNPJ que consta na chave de acesso. Verifique e "
                "tente novamente");
}
