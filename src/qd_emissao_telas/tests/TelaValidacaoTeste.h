// The test emission form with the checks, references, ANP and address
// operations of the base reachable, and a fixture that builds it (model 55
// by default, model 1 on request) in place of the plain test form.
#pragma once

#include "EmissaoFormTeste.h"

#include <QTemporaryDir>

class TfrmValidacaoTeste : public TfrmTesteEmiNota {
public:
    using TfrmCustomEmiNotaFiscal::CarregandoDocumento;
    using TfrmCustomEmiNotaFiscal::CarregarEnderecosEntrega;
    using TfrmCustomEmiNotaFiscal::cdsRefECF;
    using TfrmCustomEmiNotaFiscal::cdsRefNF;
    using TfrmCustomEmiNotaFiscal::cdsRefNFE;
    using TfrmCustomEmiNotaFiscal::cdsRefNFP;
    using TfrmCustomEmiNotaFiscal::cdsRefCTe;
    using TfrmCustomEmiNotaFiscal::dbgRefECF;
    using TfrmCustomEmiNotaFiscal::dbgRefNF;
    using TfrmCustomEmiNotaFiscal::dlcbEnderecos;
    using TfrmCustomEmiNotaFiscal::edtCodVendedor;
    using TfrmCustomEmiNotaFiscal::LimparNotasRef;
    using TfrmCustomEmiNotaFiscal::memEnderecoEntrega;
    using TfrmCustomEmiNotaFiscal::memEnderecoFaturamento;
    using TfrmCustomEmiNotaFiscal::PesquisarANP;
    using TfrmCustomEmiNotaFiscal::PesquisarRefECF;
    using TfrmCustomEmiNotaFiscal::PesquisarRefNF;
    using TfrmCustomEmiNotaFiscal::PesquisarRefCTe;
    using TfrmCustomEmiNotaFiscal::PesquisarVendedor;
    using TfrmCustomEmiNotaFiscal::ValidarItem;
    using TfrmCustomEmiNotaFiscal::ValidarItens;
    using TfrmCustomEmiNotaFiscal::ValidarItensNFe;
    using TfrmCustomEmiNotaFiscal::actRefresh;
    using TfrmCustomEmiNotaFiscal::actSetFocusPedidos;
    using TfrmCustomEmiNotaFiscal::cboTipoPedido;
    using TfrmCustomEmiNotaFiscal::cdsSeriaisProducao;
    using TfrmCustomEmiNotaFiscal::dbgSeriais;
    using TfrmCustomEmiNotaFiscal::dlcbSetores;
    using TfrmCustomEmiNotaFiscal::dlcbTransportadora;
    using TfrmCustomEmiNotaFiscal::dvcbFinalidade;
    using TfrmCustomEmiNotaFiscal::edtCnpjTransp;
    using TfrmCustomEmiNotaFiscal::FiltrarTeclaItem;
    using TfrmCustomEmiNotaFiscal::ItemComCorDeAlerta;
    using TfrmCustomEmiNotaFiscal::MontarSeriaisProducao;
    using TfrmCustomEmiNotaFiscal::ValidarSeriaisProducao;
    using TfrmCustomEmiNotaFiscal::btnPesquisarSeriais;
    using TfrmCustomEmiNotaFiscal::cbUF_PLACA;
    using TfrmCustomEmiNotaFiscal::edtPlaca;
};

// A model-1 form: no NF-e completeness list.
class TfrmModelo1Teste : public TfrmValidacaoTeste {
protected:
    QString ObterModelo() override { return QStringLiteral("01"); }
};

class TTelaValidacaoTeste : public TEmissaoFormTeste {
protected:
    TTelaValidacaoTeste() { qputenv("XDG_DATA_HOME", FDadosUsuario.path().toUtf8()); }

    template <class TTela = TfrmValidacaoTeste>
    TTela& Tela() {
        if (!FForm) {
            FForm = TForm::Create<TTela>();
            FForm->Show();
        }
        return static_cast<TTela&>(*FForm);
    }

    QTemporaryDir FDadosUsuario;
};
